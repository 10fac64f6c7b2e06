// The printer's message boxes over the current screen, each at row 20 with its two lines, and
// the printer check before a print run that shows them from one status reading.
#include "shell/printer_boxes.h"

#include <cstdint>

#include "report/printer.h"
#include "window/keys.h"
#include "window/video.h"
#include "window/winmgr.h"

namespace {

// A printer message box at column col of row 20, with its two lines; waits for one key, taken
// whole so that a function key's second byte cannot reach the field as a typed character, and
// closes again.
void printer_box(int16_t col, int16_t width, const char* first_line) {
    cursor_shape(0);
    const WinHandle box =
        win_open(col, 20, width, 4, box_single, "", video.normal_attr, video.reverse_attr);
    win_puts(box, 2, 2, first_line);
    win_puts(box, 2, 3, "check printer, and try again");
    win_select(box);
    char key = 0, ext = 0;
    read_key(&key, &ext);
    win_close(box);
    cursor_shape(1);
}

} // namespace

void printer_not_responding_box() {
    printer_box(12, 39, "Printer not responding. Press any key,");
}

bool check_printer() {
    const PrinterStatus status = printer_status();
    if (status.out_of_paper)
        printer_box(6, 37, "Printer out of paper. Press any key,");
    if (status.not_responding)
        printer_not_responding_box();
    return printer_ready(status);
}
