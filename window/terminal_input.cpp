// Keyboard input from the terminal: bytes are read as they come, as many as there are (a paste
// arrives in a few large reads), decoded by the key map, and handed out one key at a time. An
// Esc with nothing after it within the Esc delay is the Esc key. A resize wakes the wait and
// repaints. While the terminal is too small to show the screen keys are answered with the bell
// and not acted on (only Ctrl-C is), so that nothing happens that the user cannot see.
//
// The screen is shown before the program waits for input, not while keys it has already read
// are waiting: a paste is worked through without drawing every step, and the last screen is
// drawn once the keys run out.
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>

#include "window/console.h"
#include "window/keymap.h"
#include "window/terminal_internal.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr size_t INPUT_SIZE = size_t{64} * 1024;
uint8_t input[INPUT_SIZE];
size_t input_start; // the bytes read and not yet decoded are input[input_start, input_end)
size_t input_end;
bool screen_owed; // the screen changed while keys were waiting: show it before the next wait

size_t waiting() {
    return input_end - input_start;
}

enum Woken { WOKEN_BY_INPUT, WOKEN_BY_OTHER, TIMED_OUT };

// Waits up to timeout_ms (-1: for ever) for input or for one of the other descriptors; a resize
// repaints meanwhile (and ends a wait with a time limit early), a suspend is carried out, and an
// ending signal ends the program from here. The screen owed is shown first.
Woken wait_for_input(int timeout_ms, pollfd* others = nullptr, int other_count = 0) {
    terminal_show_owed_screen();
    other_count = std::clamp(other_count, 0, 2);
    for (;;) {
        pollfd fds[4] = {{STDIN_FILENO, POLLIN, 0}, {terminal_wake_fd(), POLLIN, 0}};
        for (int i = 0; i < other_count; ++i)
            fds[2 + i] = {others[i].fd, others[i].events, 0};
        const int n = poll(fds, static_cast<nfds_t>(other_count) + 2, timeout_ms);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return TIMED_OUT;
        if (fds[1].revents & POLLIN) {
            terminal_drain_wake();
            terminal_end_if_asked();
            terminal_suspend_if_asked();
            terminal_resized();
        }
        if (fds[0].revents & (POLLIN | POLLHUP | POLLERR))
            return WOKEN_BY_INPUT;
        bool other = false;
        for (int i = 0; i < other_count; ++i) {
            others[i].revents = fds[2 + i].revents;
            other = other || others[i].revents != 0;
        }
        if (other)
            return WOKEN_BY_OTHER;
        if (timeout_ms >= 0)
            return TIMED_OUT;
    }
}

void read_input() {
    if (input_start == input_end)
        input_start = input_end = 0;
    else if (input_end == INPUT_SIZE) {
        std::memmove(input, input + input_start, waiting());
        input_end -= input_start;
        input_start = 0;
    }
    ssize_t n;
    do {
        n = read(STDIN_FILENO, input + input_end, INPUT_SIZE - input_end);
    } while (n < 0 && errno == EINTR);
    if (n <= 0) {
        terminal_run_ending_hook();
        console_exit(129); // the terminal is gone, as after a hangup
    }
    input_end += static_cast<size_t>(n);
}

int remaining_ms(Clock::time_point deadline) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

// The next key, waiting up to timeout_ms (-1: for ever) and no longer than one of the other
// descriptors takes to be ready; -1 when no key came.
int next_key(int timeout_ms, pollfd* others, int other_count) {
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeout_ms);
    for (;;) {
        if (waiting() == 0) {
            const Woken woken =
                wait_for_input(timeout_ms < 0 ? -1 : remaining_ms(deadline), others, other_count);
            if (woken == WOKEN_BY_OTHER ||
                (woken == TIMED_OUT && timeout_ms >= 0 && remaining_ms(deadline) == 0))
                return -1;
            if (woken == WOKEN_BY_INPUT)
                read_input();
            continue;
        }
        const bool full = input_start == 0 && input_end == INPUT_SIZE;
        KeyDecode d = key_decode(input + input_start, static_cast<int>(waiting()), full);
        if (d.length == 0) {
            // The rest of a key's sequence may still come within the Esc delay; a resize meanwhile
            // does not cut the delay short, or the start of the key would count as Esc.
            const Clock::time_point esc_deadline =
                Clock::now() + std::chrono::milliseconds(ESC_DELAY_MS);
            Woken woken = TIMED_OUT;
            do
                woken = wait_for_input(remaining_ms(esc_deadline));
            while (woken == TIMED_OUT && remaining_ms(esc_deadline) > 0);
            if (woken == WOKEN_BY_INPUT) {
                read_input();
                continue;
            }
            d = key_decode(input + input_start, static_cast<int>(waiting()), true);
        }
        input_start += static_cast<size_t>(d.length);
        if (d.event < 0)
            continue;
        if (!terminal_fits() && d.event != 3) {
            console_bell(); // heard, not acted on
            continue;
        }
        return d.event;
    }
}

} // namespace

void terminal_present_when_idle() {
    screen_owed = waiting() > 0;
    if (!screen_owed)
        terminal_present();
}

void terminal_show_owed_screen() {
    if (screen_owed) {
        screen_owed = false;
        terminal_present();
    }
}

int terminal_read_key() {
    return next_key(-1, nullptr, 0);
}

int terminal_poll_key(pollfd* fds, int count, int timeout_ms) {
    return next_key(timeout_ms, fds, count);
}
