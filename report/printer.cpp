// The printer as the documents see it: the print run on the current device, prn_puts that hands
// bytes to it unchanged, and the printer status of one reading before a run.
#include "report/printer.h"

#include <cstring>

namespace {

const PrinterDevice* device = &destination_device;
int run_open = 0; // the device accepted the start of the current run
int run_ok = 0;   // every byte of the current run has been taken so far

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

PrinterStatus printer_status() {
    const uint8_t status = device->status();
    return {(status & PRINTER_OUT_OF_PAPER) != 0, (status & PRINTER_ERROR) != 0};
}

bool printer_ready(PrinterStatus status) {
    return !status.out_of_paper && !status.not_responding;
}
