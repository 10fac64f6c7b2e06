// The printer as the documents see it: the print run on the current device (its bytes gathered
// as prn_puts hands them over, then sent as fast as the device takes them, within a time limit
// on progress), and the printer status of one reading before a run.
#include "report/printer.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

const PrinterDevice* device = &destination_device;
RunState state = RunState::printed;
std::string run; // the bytes of the current run
size_t sent = 0; // how many of them the device has taken
bool all_handed; // every byte taken: the device is finishing the run
Clock::time_point last_progress;
std::chrono::milliseconds time_limit{30000};

void progress() {
    last_progress = Clock::now();
}

std::chrono::milliseconds time_left() {
    const auto passed =
        std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - last_progress);
    return std::max(time_limit - passed, std::chrono::milliseconds(0));
}

// Hands over what the device takes now; false when it failed.
bool hand_over() {
    while (sent < run.size()) {
        const long n = device->write(run.data() + sent, run.size() - sent);
        if (n < 0)
            return false;
        if (n == 0)
            return true;
        sent += static_cast<size_t>(n);
        progress();
    }
    return true;
}

void give_up(RunState why, const char* text) {
    device->abandon(text);
    state = why;
    run.clear();
}

} // namespace

void printer_set_device(const PrinterDevice* dev) {
    device = dev ? dev : &destination_device;
}

void printer_set_time_limit(int milliseconds) {
    time_limit = std::chrono::milliseconds(milliseconds);
}

void printer_begin_run() {
    forget_padded_fields();
    run.clear();
    sent = 0;
    all_handed = false;
    state = device->open_run() ? RunState::sending : RunState::failed;
    progress();
}

// A run that could not start takes nothing: the failure is reported after the documents.
void prn_puts(const char* text) {
    if (state == RunState::sending)
        run.append(text);
}

RunState printer_send() {
    if (state != RunState::sending)
        return state;
    if (!hand_over()) {
        state = RunState::failed;
        return state;
    }
    if (sent == run.size()) {
        all_handed = true;
        const int finished = device->finish();
        if (finished >= 0) {
            state = finished ? RunState::printed : RunState::failed;
            run.clear();
            return state;
        }
    }
    if (time_left().count() == 0) {
        const long long seconds = std::max<long long>(1, (time_limit.count() + 500) / 1000);
        const std::string why =
            "no progress for " + std::to_string(seconds) + (seconds == 1 ? " second" : " seconds");
        give_up(RunState::failed, why.c_str());
    }
    return state;
}

PrinterWait printer_wait() {
    if (state != RunState::sending)
        return {{}, 0, 0};
    PrinterWait wait = device->wait();
    const int left = static_cast<int>(time_left().count());
    wait.timeout_ms = wait.timeout_ms < 0 ? left : std::min(wait.timeout_ms, left);
    return wait;
}

void printer_cancel_run() {
    if (state == RunState::sending)
        give_up(RunState::cancelled, "printing cancelled");
}

int printer_end_run() {
    while (printer_send() == RunState::sending) {
        PrinterWait wait = printer_wait();
        poll(wait.fds, static_cast<nfds_t>(wait.count), wait.timeout_ms);
    }
    return state == RunState::printed;
}

std::string printer_failure() {
    return device->failure();
}

PrinterStatus printer_status() {
    const uint8_t status = device->status();
    return {(status & PRINTER_OUT_OF_PAPER) != 0, (status & PRINTER_ERROR) != 0};
}

bool printer_ready(PrinterStatus status) {
    return !status.out_of_paper && !status.not_responding;
}
