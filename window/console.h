// The console layer: what stands in for the PC's text memory, BIOS cursor, DOS keyboard input
// and bell. Two backends share this interface: the terminal (ncursesw) and a headless one for
// tests. Nothing else in the program talks to the terminal.
#pragma once

#include <cstdint>

// Text memory: rows x cols cells, (character, attribute) per cell. Valid after console_start.
uint8_t* console_text_memory();

// One byte of keyboard input without echo, waiting for it (DOS function 08h): an extended key
// gives 0, and its scan code on the next call. Text memory and the cursor are shown first.
int console_getch();

void console_bell();

// The hardware cursor: 0-based screen position and scan lines (start > end hides it).
void console_set_cursor(int16_t col0, int16_t row0);
void console_get_cursor(int16_t* col0, int16_t* row0);
void console_set_cursor_lines(int16_t start, int16_t end);
void console_get_cursor_lines(int16_t* start, int16_t* end);

// Whether the display shows colour (mode 3) or not (mode 7).
bool console_has_colour();

// Leave the program: restore the terminal, then exit with status.
[[noreturn]] void console_exit(int status);
