// The standard output printer (see printer_stdout.h). A write that fails (a closed pipe, a full
// disk) fails the run, as a printer that stops responding would.
#include "report/printer_stdout.h"

#include <unistd.h>

#include <cerrno>

namespace {

uint8_t always_ready() {
    return 0;
}

int run_starts() {
    return 1;
}

int write_all(const char* bytes, size_t count) {
    while (count > 0) {
        const ssize_t n = write(STDOUT_FILENO, bytes, count);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return 0;
        bytes += n;
        count -= static_cast<size_t>(n);
    }
    return 1;
}

int run_ends() {
    return 1;
}

} // namespace

const PrinterDevice standard_output_printer = {always_ready, run_starts, write_all, run_ends};
