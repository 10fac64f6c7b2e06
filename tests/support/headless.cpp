// The headless console: a backend without a terminal. Keys come from a script of PC bytes (an
// extended key is 0 then its code), the screen is text memory read back cell by cell, and
// leaving the program throws HeadlessExit so that a test can see the status.
#include "tests/support/headless.h"

#include <poll.h>

#include <deque>

#include "window/console.h"
#include "window/video.h"
#include "window/winmgr.h"

static std::deque<uint8_t> script;
static bool colour;
static int bells;

static void headless_present() {}

static int next_byte() {
    if (script.empty())
        throw HeadlessKeysExhausted{};
    uint8_t b = script.front();
    script.pop_front();
    return b;
}

static int headless_read_key() {
    int b = next_byte();
    return b == 0 ? CONSOLE_EXTENDED + next_byte() : b;
}

// A key of the script when there is one; otherwise the descriptors are waited for as they are.
static int headless_poll_key(pollfd* fds, int count, int timeout_ms) {
    if (!script.empty())
        return headless_read_key();
    if (count == 0 && timeout_ms < 0)
        throw HeadlessKeysExhausted{};
    poll(fds, static_cast<nfds_t>(count), timeout_ms);
    return -1;
}

static void headless_bell() {
    ++bells;
}
static bool headless_has_colour() {
    return colour;
}
static void headless_leave(int status, const char*) {
    throw HeadlessExit{status};
}

static const ConsoleBackend headless_backend = {headless_present,    headless_read_key,
                                                headless_poll_key,   headless_bell,
                                                headless_has_colour, headless_leave};

void headless_start(int rows, int cols, bool with_colour) {
    script.clear();
    bells = 0;
    colour = with_colour;
    console_use(&headless_backend);
    video_detect();
    video.rows = static_cast<int16_t>(rows);
    video.cols = static_cast<int16_t>(cols);
    win_init();
    win_load_bounds();
}

void headless_keys(std::string_view bytes) {
    script.insert(script.end(), bytes.begin(), bytes.end());
}

std::string ext_key(int code) {
    return std::string(1, '\0') + static_cast<char>(code);
}

std::size_t headless_keys_left() {
    return script.size();
}

static const uint8_t* cell(int col, int row) {
    return console_text_memory() +
           ((static_cast<size_t>(row) - 1) * console_cols() + (static_cast<size_t>(col) - 1)) * 2;
}

uint8_t headless_char(int col, int row) {
    return cell(col, row)[0];
}
uint8_t headless_attr(int col, int row) {
    return cell(col, row)[1];
}

std::string headless_text(int col, int row, int n) {
    std::string s;
    for (int i = 0; i < n; ++i)
        s += static_cast<char>(headless_char(col + i, row));
    return s;
}

std::string headless_row_text(int row) {
    return headless_text(1, row, console_cols());
}

int headless_cursor_col() {
    int16_t col0, row0;
    console_get_cursor(&col0, &row0);
    return col0 + 1;
}

int headless_cursor_row() {
    int16_t col0, row0;
    console_get_cursor(&col0, &row0);
    return row0 + 1;
}

bool headless_cursor_visible() {
    int16_t start, end;
    console_get_cursor_lines(&start, &end);
    return console_cursor_visible(start, end);
}

int headless_bells() {
    return bells;
}
