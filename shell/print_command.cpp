// The print command: recompute the return, read the printer's status once, and with the
// "P R I N T I N G" box on the screen send the Form 1040 copy, the schedules that apply and the
// diagnostics report to the printer as one run.
#include "shell/print_command.h"

#include "calc/compute.h"
#include "report/print_forms.h"
#include "report/printer.h"
#include "shell/printer_boxes.h"
#include "shell/saving.h"
#include "window/console.h"
#include "window/video.h"
#include "window/winmgr.h"

namespace {

// Sends every document of the return as one print run; 1 when the destination took it whole.
int print_documents() {
    const WinHandle box =
        win_open(20, 10, 17, 3, box_single, "", video.normal_attr, video.reverse_attr);
    win_puts(box, 2, 2, "P R I N T I N G");
    win_select(box);
    console_present(); // the keyboard is not read while printing: show the box now
    const int taken = print_return();
    win_close(box);
    return taken;
}

} // namespace

// A printer that is not ready, or a destination that failed during the run, is reported; the
// answer says whether the run was printed whole.
bool print_command() {
    compute_return();
    save_and_report();
    if (!check_printer())
        return false;
    if (!print_documents()) {
        printer_not_responding_box();
        return false;
    }
    return true;
}
