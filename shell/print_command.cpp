// The print command: recompute the return, read the printer's status once, and with the
// "P R I N T I N G" box on the screen send the Form 1040 copy, the schedules that apply and the
// diagnostics report to the printer as one run. Keys are read while the run goes out: Esc or
// Ctrl-C gives it up.
#include "shell/print_command.h"

#include "calc/compute.h"
#include "report/print_forms.h"
#include "report/printer.h"
#include "shell/printer_boxes.h"
#include "shell/saving.h"
#include "window/console.h"
#include "window/keys.h"
#include "window/video.h"
#include "window/winmgr.h"

namespace {

constexpr int KEY_CTRL_C = 3;

// Hands the run to the destination as fast as it takes it, reading keys while it waits.
RunState send_run() {
    RunState state;
    while ((state = printer_send()) == RunState::sending) {
        PrinterWait wait = printer_wait();
        const int key = console_poll_key(wait.fds, wait.count, wait.timeout_ms);
        if (key == PCKEY_ESC || key == KEY_CTRL_C) {
            printer_cancel_run();
            return RunState::cancelled;
        }
    }
    return state;
}

// Sends every document of the return as one print run under the printing box.
RunState print_documents() {
    const WinHandle box =
        win_open(20, 10, 17, 3, box_single, "", video.normal_attr, video.reverse_attr);
    win_puts(box, 2, 2, "P R I N T I N G");
    win_select(box);
    console_present();
    printer_begin_run();
    print_return_documents();
    const RunState state = send_run();
    win_close(box);
    return state;
}

} // namespace

// A printer that is not ready, a destination that failed during the run and a run the user gave
// up are reported; the answer says whether the run was printed whole.
bool print_command() {
    compute_return();
    save_and_report();
    if (!check_printer())
        return false;
    switch (print_documents()) {
    case RunState::printed:
        return true;
    case RunState::cancelled:
        printing_cancelled_box();
        return false;
    default:
        printer_not_responding_box();
        return false;
    }
}
