// Video state and the console primitives the rest of the program draws with.
//
// Text memory is rows x cols cells of two bytes (character in code page 437, then the PC
// attribute). `video_mem` is the drawing target: normally the console's text memory, but the
// window manager points it at a window image or a scratch buffer while it draws off screen.
// Positions are 1-based; the out_ bounds are the current window's interior in screen
// coordinates, and every text, scroll and cursor operation is relative to them.
#pragma once

#include <cstddef>
#include <cstdint>

struct VideoState {
    uint16_t video_off; // offset of the video address (option O; stored, otherwise unused)
    uint16_t video_seg; // segment of the video address (option S; stored, otherwise unused)
    int16_t rows;       // screen height (option R)
    int16_t cols;       // screen width (option C)
    int16_t out_top;
    int16_t out_bottom;
    int16_t out_left;
    int16_t out_right;
    int16_t mode; // 3 colour, 7 monochrome, 2 after option B
    int16_t page;
    int16_t snow_check;
    uint8_t text_attr;    // attribute of every character written by text output
    uint8_t reverse_attr; // 0x70
    uint8_t normal_attr;  // 0x07
    int16_t cursor_live;  // 1: cursor operations reach the terminal; 0: only the window record
};

extern VideoState video;
extern uint8_t* video_mem;

void video_detect();
void video_query_shadow();
void video_set_mode(int16_t mode);
void video_get_mode(int16_t* mode, int16_t* page);
bool video_has_ega();

void win_gotoxy(int16_t col, int16_t row);
void cursor_get_pos(int16_t* col, int16_t* row);
void cursor_get_lines(int16_t* start, int16_t* end);
void cursor_set_lines(int16_t start, int16_t end);
void cursor_shape(int16_t kind); // 0 hidden, 1 normal, 2 block

void video_copy(const uint8_t* src, uint8_t* dst, size_t count);
