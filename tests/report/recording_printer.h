// A scripted printer for tests: its status byte is set by the test, every run's bytes are
// recorded, and the test can make a run fail or look at the screen while a run is printing.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "report/printer.h"

namespace recording_printer {

inline uint8_t status_byte = 0x90;     // what the next status reading answers
inline bool fail_run = false;          // close_run reports that the destination failed
inline std::string bytes;              // everything written in all runs
inline int runs = 0;                   // runs opened
inline int status_reads = 0;           // status readings made
inline std::function<void()> on_write; // called on every write (screen checks during a run)

inline uint8_t status() {
    ++status_reads;
    return status_byte;
}
inline int open_run() {
    ++runs;
    return 1;
}
inline int write(const char* data, size_t count) {
    if (on_write)
        on_write();
    bytes.append(data, count);
    return 1;
}
inline int close_run() {
    return fail_run ? 0 : 1;
}

inline const PrinterDevice device = {status, open_run, write, close_run};

// Puts the scripted printer in place, ready and empty.
inline void install() {
    status_byte = 0x90;
    fail_run = false;
    bytes.clear();
    runs = 0;
    status_reads = 0;
    on_write = nullptr;
    printer_set_device(&device);
}

inline void uninstall() {
    printer_set_device(nullptr);
}

} // namespace recording_printer
