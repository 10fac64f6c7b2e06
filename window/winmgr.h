// The stack of overlapping text windows. Window 0 is the whole screen; every box, status line
// and report pane is a window opened over it. Each covered window keeps an image of its
// rectangle (frame included), so closing or raising a window rebuilds the screen exactly.
#pragma once

#include <cstdint>

using WinHandle = int16_t;

constexpr int WIN_MAX = 20;       // windows that can be open above window 0
constexpr int WIN_MAX_TEXT = 511; // longest line the program hands to text output

struct Window {
    int16_t framed;
    int16_t cur_col;      // logical cursor, 1-based, relative to the interior
    int16_t cur_row;      // may be one past the last row: a pending scroll
    uint8_t attr;         // attribute of cells blanked by clearing and scrolling
    int16_t cursor_start; // cursor scan lines while this window is current
    int16_t cursor_end;
    int16_t top; // interior in screen coordinates
    int16_t bottom;
    int16_t left;
    int16_t right;
    uint8_t* image; // the rectangle while covered; null while on top or free
};

struct WindowTable {
    int16_t cur_window;
    int16_t open_count;
    int16_t win_stack[WIN_MAX + 1];
    Window windows[WIN_MAX + 1];
};

extern WindowTable win_table;

// The six single-line frame characters of code page 437: corners TL, TR, BL, BR, then the
// horizontal and the vertical line.
extern const char box_single[];

void win_init();
void win_load_bounds();
WinHandle win_open(int16_t col, int16_t row, int16_t width, int16_t height, const char* frame,
                   const char* title, uint8_t frame_attr, uint8_t text_attr);
void win_close(WinHandle w);
void win_select(WinHandle w);
void win_puts(WinHandle w, int16_t col, int16_t row, const char* text);
void put_text_at(int16_t col, int16_t row, const char* text);
void put_text_here(const char* text);
void put_text(int16_t* col, int16_t* row, const char* text);
void win_clear();
void win_scroll_up(int16_t n);

// The window manager's own steps, shared between its files (and open to tests).
void win_save_top();
int16_t win_find(WinHandle w);
void win_close_top();
void win_draw_frame(int16_t x, int16_t y, int16_t width, int16_t height, const char* frame,
                    const char* title, uint8_t attr);
void win_paint(WinHandle w);
void win_recompose();
void win_restore_cursor();
void win_redirect(WinHandle w);
