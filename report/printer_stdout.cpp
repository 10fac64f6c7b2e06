// The standard output printer (see printer_stdout.h). A write that fails (a closed pipe, a full
// disk) fails the run, as a printer that stops responding would.
#include "report/printer_stdout.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace {

std::string why_not; // the reason of the last failed write

uint8_t always_ready() {
    return 0;
}

int run_starts() {
    why_not.clear();
    return 1;
}

// Standard output is written whole, waiting as it needs: no keyboard is read meanwhile.
long write_all(const char* bytes, size_t count) {
    const size_t all = count;
    while (count > 0) {
        const ssize_t n = write(STDOUT_FILENO, bytes, count);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            why_not = std::string("standard output: ") + std::strerror(n < 0 ? errno : EIO);
            return -1;
        }
        bytes += n;
        count -= static_cast<size_t>(n);
    }
    return static_cast<long>(all);
}

int run_ends() {
    return 1;
}

PrinterWait nothing_to_wait_for() {
    return {{}, 0, -1};
}

void given_up(const char*) {}

std::string failure() {
    return why_not;
}

} // namespace

const PrinterDevice standard_output_printer = {always_ready,        run_starts, write_all, run_ends,
                                               nothing_to_wait_for, given_up,   failure};
