// The hardware cursor: position and scan lines, seen through the current output window. The
// current window's record always keeps the logical cursor and the scan lines; the console sees
// them only while `cursor_live` is 1 (not while output goes into a covered window's image).
#include <algorithm>

#include "window/console.h"
#include "window/video.h"
#include "window/winmgr.h"

static int16_t clamp16(int v, int lo, int hi) {
    return static_cast<int16_t>(std::max(lo, std::min(v, hi)));
}

static Window& current_window() {
    return win_table.windows[win_table.cur_window];
}

void win_gotoxy(int16_t col, int16_t row) {
    Window& w = current_window();
    w.cur_col = col;
    w.cur_row = row;
    if (video.cursor_live != 1)
        return;
    int16_t x = clamp16(col - 1 + video.out_left, video.out_left, video.out_right);
    int16_t y = clamp16(row - 1 + video.out_top, video.out_top, video.out_bottom);
    console_set_cursor(static_cast<int16_t>(x - 1), static_cast<int16_t>(y - 1));
}

void cursor_get_pos(int16_t* col, int16_t* row) {
    int16_t x0, y0;
    console_get_cursor(&x0, &y0);
    *col = static_cast<int16_t>(x0 + 2 - video.out_left);
    *row = static_cast<int16_t>(y0 + 2 - video.out_top);
}

void cursor_get_lines(int16_t* start, int16_t* end) {
    console_get_cursor_lines(start, end);
}

void cursor_set_lines(int16_t start, int16_t end) {
    if (video.cursor_live == 1)
        console_set_cursor_lines(start, end);
    Window& w = current_window();
    w.cursor_start = start;
    w.cursor_end = end;
}

void cursor_shape(int16_t kind) {
    // Scan lines of hidden, normal and block, for the 8-line colour cell and the 14-line
    // monochrome cell.
    static const int16_t colour_lines[3][2] = {{16, 0}, {6, 7}, {0, 7}};
    static const int16_t mono_lines[3][2] = {{16, 0}, {11, 12}, {0, 14}};
    if (kind < 0 || kind > 2)
        return;
    const int16_t* lines = video.mode == 7 ? mono_lines[kind] : colour_lines[kind];
    cursor_set_lines(lines[0], lines[1]);
}
