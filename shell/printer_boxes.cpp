// The printer's message boxes over the current screen, each at row 20 with its two lines, and
// the printer check before a print run that shows them from one status reading. Under a box, a
// line across the screen gives the cause as the print destination reported it (the destination
// and the system's reason, or the command's exit status); the box itself stays as it always was.
#include "shell/printer_boxes.h"

#include <cstdint>
#include <string>

#include "report/printer.h"
#include "window/console.h"
#include "window/keys.h"
#include "window/video.h"
#include "window/winmgr.h"

namespace {

constexpr int16_t BOX_ROW = 20;
constexpr int16_t BOX_HEIGHT = 4;

// A cause too long for the line loses the start of the destination's name, never the reason.
std::string fit_cause(const std::string& cause, size_t width) {
    if (cause.size() <= width)
        return cause;
    return width <= 3 ? cause.substr(cause.size() - width)
                      : "..." + cause.substr(cause.size() - (width - 3));
}

// The cause line: the printer's reason across the screen, in reverse video; -1 when there is
// none.
WinHandle open_cause_line() {
    const std::string cause = printer_failure();
    if (cause.empty())
        return -1;
    const int16_t cols = console_cols();
    const WinHandle line = win_open(1, static_cast<int16_t>(cause_line_row()), cols, 1, "", "",
                                    video.reverse_attr, video.reverse_attr);
    win_puts(line, 2, 1, fit_cause(cause, static_cast<size_t>(cols > 2 ? cols - 2 : 1)).c_str());
    return line;
}

// A printer message box at column col of row 20, with its two lines and the cause line; waits
// for one key, taken whole so that a function key's second byte cannot reach the field as a
// typed character, and closes again.
void printer_box(int16_t col, int16_t width, const char* first_line, const char* second_line) {
    cursor_shape(0);
    const WinHandle cause = open_cause_line();
    const WinHandle box = win_open(col, BOX_ROW, width, BOX_HEIGHT, box_single, "",
                                   video.normal_attr, video.reverse_attr);
    win_puts(box, 2, 2, first_line);
    win_puts(box, 2, 3, second_line);
    win_select(box);
    char key = 0, ext = 0;
    read_key(&key, &ext);
    win_close(box);
    if (cause >= 0)
        win_close(cause);
    cursor_shape(1);
}

} // namespace

int cause_line_row() {
    const int below = BOX_ROW + BOX_HEIGHT + 1;
    return console_rows() >= below ? below : BOX_ROW - 2;
}

void printer_not_responding_box() {
    printer_box(12, 39, "Printer not responding. Press any key,", "check printer, and try again");
}

void printing_cancelled_box() {
    printer_box(12, 39, "Printing cancelled. Press any key;", "F5 prints the return again");
}

bool check_printer() {
    const PrinterStatus status = printer_status();
    if (status.out_of_paper)
        printer_box(6, 37, "Printer out of paper. Press any key,", "check printer, and try again");
    if (status.not_responding)
        printer_not_responding_box();
    return printer_ready(status);
}
