// Keyboard input from the terminal: bytes are read as they come, decoded by the key map, and
// handed out one key at a time. An Esc with nothing after it within the Esc delay is the Esc
// key. A resize wakes the wait and repaints. While the terminal is too small to show the screen
// keys are answered with the bell and not acted on (only Ctrl-C is), so that nothing happens
// that the user cannot see.
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "window/console.h"
#include "window/keymap.h"
#include "window/terminal_internal.h"

namespace {

uint8_t input[64];
int input_count;

// Waits up to timeout_ms (-1: for ever) for input; a resize repaints meanwhile. True when
// there is input to read.
bool wait_for_input(int timeout_ms) {
    for (;;) {
        pollfd fds[2] = {{STDIN_FILENO, POLLIN, 0}, {terminal_wake_fd(), POLLIN, 0}};
        int n = poll(fds, 2, timeout_ms);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        if (fds[1].revents & POLLIN) {
            terminal_drain_wake();
            terminal_end_if_asked();
            terminal_resized();
            if (timeout_ms >= 0)
                return false;
        }
        if (fds[0].revents & (POLLIN | POLLHUP | POLLERR))
            return true;
    }
}

void read_input() {
    ssize_t n;
    do {
        n = read(STDIN_FILENO, input + input_count,
                 sizeof input - static_cast<size_t>(input_count));
    } while (n < 0 && errno == EINTR);
    if (n <= 0) {
        terminal_run_ending_hook();
        console_exit(129); // the terminal is gone, as after a hangup
    }
    input_count += static_cast<int>(n);
}

void consume(int length) {
    std::memmove(input, input + length, static_cast<size_t>(input_count - length));
    input_count -= length;
}

} // namespace

int terminal_read_key() {
    for (;;) {
        if (input_count == 0) {
            wait_for_input(-1);
            read_input();
        }
        bool full = input_count == static_cast<int>(sizeof input);
        KeyDecode d = key_decode(input, input_count, full);
        if (d.length == 0) {
            if (wait_for_input(ESC_DELAY_MS)) {
                read_input();
                continue;
            }
            d = key_decode(input, input_count, true);
        }
        consume(d.length);
        if (d.event < 0)
            continue;
        if (!terminal_fits() && d.event != 3) {
            console_bell(); // heard, not acted on
            continue;
        }
        return d.event;
    }
}
