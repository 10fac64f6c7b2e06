// Console dispatch: text memory (rows x cols cells of character and attribute), the BIOS-style
// cursor (0-based position and scan lines), and the pending second byte of an extended key.
// Everything that reaches the user goes through the installed backend.
#include "window/console.h"

#include <cstdlib>
#include <vector>

static const ConsoleBackend* backend;
static std::vector<uint8_t> text_memory;
static int16_t mem_rows;
static int16_t mem_cols;
static int16_t cursor_col0;
static int16_t cursor_row0;
static int16_t cursor_start = 6;
static int16_t cursor_end = 7;
static int pending_key = -1;

void console_use(const ConsoleBackend* b) {
    backend = b;
    cursor_col0 = 0;
    cursor_row0 = 0;
    cursor_start = 6;
    cursor_end = 7;
    pending_key = -1;
}

void console_start(int16_t rows, int16_t cols) {
    mem_rows = rows;
    mem_cols = cols;
    text_memory.assign(static_cast<size_t>(rows) * static_cast<size_t>(cols) * 2, 0);
    for (size_t i = 0; i < text_memory.size(); i += 2) {
        text_memory[i] = ' ';
        text_memory[i + 1] = 0x07;
    }
}

int16_t console_rows() {
    return mem_rows;
}
int16_t console_cols() {
    return mem_cols;
}
uint8_t* console_text_memory() {
    return text_memory.data();
}

void console_present() {
    backend->present();
}

int console_getch() {
    if (pending_key >= 0) {
        int code = pending_key;
        pending_key = -1;
        return code;
    }
    backend->present();
    int event = backend->read_key();
    if (event >= CONSOLE_EXTENDED) {
        pending_key = event - CONSOLE_EXTENDED;
        return 0;
    }
    if (event == 3)
        console_exit(130);
    return event;
}

int console_poll_key(pollfd* fds, int count, int timeout_ms) {
    backend->present();
    return backend->poll_key(fds, count, timeout_ms);
}

void console_bell() {
    backend->bell();
}

void console_set_cursor(int16_t col0, int16_t row0) {
    cursor_col0 = col0;
    cursor_row0 = row0;
}

void console_get_cursor(int16_t* col0, int16_t* row0) {
    *col0 = cursor_col0;
    *row0 = cursor_row0;
}

void console_set_cursor_lines(int16_t start, int16_t end) {
    cursor_start = start;
    cursor_end = end;
}

void console_get_cursor_lines(int16_t* start, int16_t* end) {
    *start = cursor_start;
    *end = cursor_end;
}

// As on the PC: a start line below the end line, or bit 5 of the start line, switches the
// cursor off.
bool console_cursor_visible(int16_t start, int16_t end) {
    return start <= end && (start & 0x20) == 0;
}

bool console_cursor_block(int16_t start, int16_t end) {
    return start <= end / 2;
}

bool console_has_colour() {
    return backend->has_colour();
}

void console_exit(int status) {
    console_exit_message(status, nullptr);
}

void console_exit_message(int status, const char* message) {
    backend->leave(status, message);
    std::_Exit(status); // a backend's leave does not come back; never carry on if it did
}
