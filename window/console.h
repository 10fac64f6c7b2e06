// The console layer: what stands in for the PC's text memory, BIOS cursor, DOS keyboard input
// and bell. Two backends share this interface: the terminal (ncursesw) and a headless one for
// tests. Nothing else in the program talks to the terminal.
#pragma once

#include <poll.h>

#include <cstdint>

// Key events a backend delivers: a byte 0..255, or CONSOLE_EXTENDED + the PC scan code of an
// extended key (which the console hands out as 0 and then the code).
constexpr int CONSOLE_EXTENDED = 256;

// What a backend provides. The console keeps text memory, the cursor and the pending second
// byte of an extended key; the backend only shows them and reads keys.
struct ConsoleBackend {
    void (*present)(); // show text memory and the cursor now
    int (*read_key)(); // wait for one key event (see CONSOLE_EXTENDED)
    // Wait up to timeout_ms (-1: for ever) for one key event or for one of fds to be ready
    // (their revents say which); -1 when no key came.
    int (*poll_key)(pollfd* fds, int count, int timeout_ms);
    void (*bell)();
    bool (*has_colour)();
    // Restore the terminal, write message (if any) to standard output, end with status.
    // Must not return.
    void (*leave)(int status, const char* message);
};

// Installs a backend and resets the console's cursor and pending key.
void console_use(const ConsoleBackend* backend);

// Sets up text memory as rows x cols blank cells (space, attribute 0x07).
void console_start(int16_t rows, int16_t cols);
int16_t console_rows();
int16_t console_cols();

// Text memory: rows x cols cells, (character, attribute) per cell. Valid after console_start.
uint8_t* console_text_memory();

// Shows text memory and the cursor now; reading a key does this by itself.
void console_present();

// One byte of keyboard input without echo, waiting for it (DOS function 08h): an extended key
// gives 0, and its scan code on the next call. Text memory and the cursor are shown first.
// Ctrl-C (byte 3) ends the program at once with status 130, as DOS does.
int console_getch();

// Waits up to timeout_ms (-1: for ever) for a key or for one of fds (up to two) to be ready, as
// poll(2) does: their revents say which. Text memory and the cursor are shown first. Answers the
// key event as it is (CONSOLE_EXTENDED + the scan code for an extended key; Ctrl-C is 3, and ends
// nothing here), or -1 when no key came. For work that goes on while keys are still read.
int console_poll_key(pollfd* fds, int count, int timeout_ms);

void console_bell();

// The hardware cursor: 0-based screen position and scan lines (start > end hides it).
void console_set_cursor(int16_t col0, int16_t row0);
void console_get_cursor(int16_t* col0, int16_t* row0);
void console_set_cursor_lines(int16_t start, int16_t end);
void console_get_cursor_lines(int16_t* start, int16_t* end);

// Whether the scan lines show a cursor, and whether it is the block (lines from the upper half
// of the cell down) rather than the underline.
bool console_cursor_visible(int16_t start, int16_t end);
bool console_cursor_block(int16_t start, int16_t end);

// Whether the display shows colour (mode 3) or not (mode 7).
bool console_has_colour();

// Leave the program: restore the terminal, then exit with status.
[[noreturn]] void console_exit(int status);
// The same, writing message to standard output once the terminal is restored.
[[noreturn]] void console_exit_message(int status, const char* message);
