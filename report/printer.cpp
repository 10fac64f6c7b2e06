// The printer as the documents see it: the print run on the current device, prn_puts that hands
// bytes to it unchanged, and printer_ready with its two message boxes (out of paper, not
// responding) shown from one status reading before a run.
#include "report/printer.h"

#include <cstring>

#include "window/keys.h"
#include "window/video.h"
#include "window/winmgr.h"

namespace {

const PrinterDevice* device = &destination_device;
int run_open = 0; // the device accepted the start of the current run
int run_ok = 0;   // every byte of the current run has been taken so far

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

void printer_set_device(const PrinterDevice* dev) {
    device = dev ? dev : &destination_device;
}

void printer_begin_run() {
    forget_padded_fields();
    run_open = device->open_run();
    run_ok = run_open;
}

int printer_end_run() {
    int ok = run_ok;
    if (run_open)
        ok = device->close_run() && ok;
    run_open = 0;
    run_ok = 0;
    return ok;
}

// Once the destination has failed, the rest of the run is not sent: a gap in the middle of a
// document would be worse than a document cut short, and the failure is reported after the run.
void prn_puts(const char* bytes) {
    if (run_ok)
        run_ok = device->write(bytes, std::strlen(bytes));
}

void printer_not_responding_box() {
    printer_box(12, 39, "Printer not responding. Press any key,");
}

int printer_ready() {
    const uint8_t status = device->status();
    if (status & PRINTER_OUT_OF_PAPER)
        printer_box(6, 37, "Printer out of paper. Press any key,");
    if (status & PRINTER_ERROR)
        printer_not_responding_box();
    return (status & (PRINTER_OUT_OF_PAPER | PRINTER_ERROR)) ? 0 : 1;
}
