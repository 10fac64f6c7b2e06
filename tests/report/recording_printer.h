// A scripted printer for tests: its status byte is set by the test, every run's bytes are
// recorded, and the test can make a run fail, keep a run waiting until it is given up, or look at
// the screen while a run is printing.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "report/printer.h"

namespace recording_printer {

inline uint8_t status_byte = 0x90;     // what the next status reading answers
inline bool fail_run = false;          // the end of a run reports that the destination failed
inline bool busy = false;              // takes no byte: a run waits until it is given up
inline std::string cause;              // what the destination says about its last failure
inline std::string given_up;           // why the last run was given up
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
inline long write(const char* data, size_t count) {
    if (on_write)
        on_write();
    if (busy)
        return 0;
    bytes.append(data, count);
    return static_cast<long>(count);
}
inline int finish() {
    return fail_run ? 0 : 1;
}
inline PrinterWait wait() {
    return {{}, 0, -1}; // nothing to wait for but a key
}
inline void abandon(const char* why) {
    given_up = why;
}
inline std::string failure() {
    return cause;
}

inline const PrinterDevice device = {status, open_run, write, finish, wait, abandon, failure};

// Puts the scripted printer in place, ready and empty.
inline void install() {
    status_byte = 0x90;
    fail_run = false;
    busy = false;
    cause.clear();
    given_up.clear();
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
