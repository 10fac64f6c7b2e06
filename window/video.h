// Video state and the console primitives the rest of the program draws with.
//
// Text memory is rows x cols cells of two bytes (character in code page 437, then the PC
// attribute). `video_mem` is the drawing target: normally the console's text memory, but the
// window manager points it at a window image or a scratch buffer while it draws off screen.
// Positions are 1-based; the out_ bounds are the current window's interior in screen
// coordinates, and every text, scroll and cursor operation is relative to them.
#pragma once

#include <cstdint>

struct VideoState {
    int16_t rows; // screen height (option R)
    int16_t cols; // screen width (option C)
    int16_t out_top;
    int16_t out_bottom;
    int16_t out_left;
    int16_t out_right;
    int16_t mode;         // 3 colour, 7 monochrome, 2 after option B
    uint8_t text_attr;    // attribute of every character written by text output
    uint8_t reverse_attr; // 0x70
    uint8_t normal_attr;  // 0x07
    int16_t cursor_live;  // 1: cursor operations reach the terminal; 0: only the window record
};

extern VideoState video;
extern uint8_t* video_mem;

// The display state of a fresh start: the mode from the terminal's colours, 80x25, the whole
// screen as the output area.
void video_detect();
void video_set_mode(int16_t mode);

void win_gotoxy(int16_t col, int16_t row);
void cursor_get_pos(int16_t* col, int16_t* row);
void cursor_get_lines(int16_t* start, int16_t* end);
void cursor_set_lines(int16_t start, int16_t end);
void cursor_shape(int16_t kind); // 0 hidden, 1 normal, 2 block
