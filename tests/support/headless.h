// The headless console for tests: key bytes come from a script, the screen is read back as
// cells. When the script runs out while the program waits for a key, HeadlessKeysExhausted is
// thrown so that a test can stop a loop that would otherwise wait for ever.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct HeadlessKeysExhausted {};
struct HeadlessExit {
    int status;
}; // thrown by console_exit under the headless console

// Installs the headless console (rows x cols, colour or not) and runs the start-up steps of the
// display and the window manager: video_detect, win_init, win_load_bounds. Clears the screen.
void headless_start(int rows = 25, int cols = 80, bool colour = true);

// Appends key bytes to the script. ext_key(code) gives the two bytes of an extended key.
void headless_keys(std::string_view bytes);
std::string ext_key(int code);
std::size_t headless_keys_left();

// The screen as the user would see it (1-based positions).
uint8_t headless_char(int col, int row);
uint8_t headless_attr(int col, int row);
std::string headless_row_text(int row);             // the row's characters, as bytes
std::string headless_text(int col, int row, int n); // n characters from (col, row)
int headless_cursor_col();                          // 1-based
int headless_cursor_row();
bool headless_cursor_visible();
int headless_bells(); // bells sounded since headless_start
