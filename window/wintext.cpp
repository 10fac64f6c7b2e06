// Text output into the current window: writing with wrap at the right edge and scroll at the
// bottom, clearing, scrolling, and sending output into a covered window's image. Positions are
// 1-based and relative to the interior (the `out_` bounds of the video state).
#include <algorithm>
#include <cstring>

#include "window/video.h"
#include "window/winmgr.h"

static Window& current_window() {
    return win_table.windows[win_table.cur_window];
}

// Takes screen coordinates, not interior ones; under win_redirect video.cols is the image width,
// so the same formula indexes the image.
static uint8_t* out_cell(int16_t x, int16_t y) {
    return video_mem + ((static_cast<size_t>(y) - 1) * static_cast<size_t>(video.cols) +
                        (static_cast<size_t>(x) - 1)) *
                           2;
}

static int16_t out_width() {
    return static_cast<int16_t>(video.out_right - video.out_left + 1);
}
static int16_t out_height() {
    return static_cast<int16_t>(video.out_bottom - video.out_top + 1);
}

// Starts at the interior position *col, *row and returns in them the position just after the text.
// A row one past the bottom, a pending scroll, scrolls the window first and writes on the last
// row; a column past the right edge is cut to the last one. Empty text only makes these
// adjustments.
void put_text(int16_t* col, int16_t* row, const char* text) {
    int16_t W = out_width(), H = out_height();
    if (*row > H) {
        *row = H;
        win_scroll_up(1);
    }
    if (*col > W)
        *col = W;
    int16_t x = std::clamp<int16_t>(static_cast<int16_t>(*col - 1 + video.out_left), video.out_left,
                                    video.out_right);
    int16_t y = std::clamp<int16_t>(static_cast<int16_t>(*row - 1 + video.out_top), video.out_top,
                                    video.out_bottom);
    size_t len = std::strlen(text);
    if (len == 0)
        return;
    uint8_t cells[2 * 256];
    size_t written = 0;
    int16_t n = 0, line_x = x;
    // Each piece ends at the right edge, at the end of the text or after 256 cells, whichever
    // comes first. Example: 80 columns from 1, *col 75, ten characters: six cells up to column 80,
    // then four at the start of the next row, giving *col 5.
    for (;;) {
        n = static_cast<int16_t>(std::min<size_t>(
            {static_cast<size_t>(video.out_right - x + 1), len - written, sizeof cells / 2}));
        for (int16_t i = 0; i < n; ++i) {
            cells[2 * i] = static_cast<uint8_t>(text[written + i]);
            cells[2 * i + 1] = video.text_attr;
        }
        std::memmove(out_cell(x, y), cells, static_cast<size_t>(n) * 2);
        written += static_cast<size_t>(n);
        line_x = x;
        if (written == len)
            break;
        x = static_cast<int16_t>(x + n);
        if (x <= video.out_right)
            continue; // a row wider than the cell buffer
        x = video.out_left;
        y++;
        // Writing past the bottom row scrolls the window by one and stays on the last row.
        if (y > video.out_bottom) {
            win_scroll_up(1);
            y = video.out_bottom;
        }
    }
    // The position right after the text, where the last piece ended (scrolls included).
    *row = static_cast<int16_t>(y - video.out_top + 1);
    *col = static_cast<int16_t>(line_x - video.out_left + 1 + n);
    // Text ending exactly at the right edge moves the position to the start of the next row,
    // except on the last row, where *col stays one past the edge and the next put_text cuts it
    // back.
    if (*col > W && *row < H) {
        *row = static_cast<int16_t>(*row + 1);
        *col = 1;
    }
}

void put_text_at(int16_t col, int16_t row, const char* text) {
    put_text(&col, &row, text);
    win_gotoxy(col, row);
}

void put_text_here(const char* text) {
    int16_t col, row;
    cursor_get_pos(&col, &row);
    put_text_at(col, row, text);
}

// A covered window, one with an image, receives the text in its image through a pair of
// win_redirect calls; otherwise the text goes to the current window on screen.
void win_puts(WinHandle w, int16_t col, int16_t row, const char* text) {
    if (w >= 0 && w <= WIN_MAX && win_table.windows[w].image) {
        win_redirect(w);
        put_text_at(col, row, text);
        win_redirect(w);
        return;
    }
    put_text_at(col, row, text);
}

// Rows move from the top down, each taking the row n below it, so every source row is read before
// it is overwritten; an n of H or more blanks every row, with the window's own attribute.
void win_scroll_up(int16_t n) {
    if (n < 1)
        return;
    int16_t W = out_width(), H = out_height();
    uint8_t blank[2 * 256];
    int16_t blank_cells = std::min<int16_t>(W, 256);
    for (int16_t i = 0; i < blank_cells; ++i) {
        blank[2 * i] = ' ';
        blank[2 * i + 1] = current_window().attr;
    }
    auto blank_row = [&](int16_t y) {
        for (int16_t x = 0; x < W; x = static_cast<int16_t>(x + blank_cells))
            std::memmove(out_cell(static_cast<int16_t>(video.out_left + x), y), blank,
                         static_cast<size_t>(std::min<int16_t>(blank_cells, W - x)) * 2);
    };
    size_t row_bytes = static_cast<size_t>(W) * 2;
    int16_t first_blank = 1;
    if (n < H) {
        for (int16_t r = 1; r <= H - n; ++r)
            std::memmove(out_cell(video.out_left, static_cast<int16_t>(video.out_top + r - 1)),
                         out_cell(video.out_left, static_cast<int16_t>(video.out_top + r + n - 1)),
                         row_bytes);
        first_blank = static_cast<int16_t>(H - n + 1);
    }
    for (int16_t r = first_blank; r <= H; ++r)
        blank_row(static_cast<int16_t>(video.out_top + r - 1));
    Window& w = current_window();
    if (w.cur_row >= n) {
        w.cur_row = static_cast<int16_t>(w.cur_row - n);
    } else {
        w.cur_col = 1;
        w.cur_row = 1;
    }
    win_restore_cursor();
}

void win_clear() {
    // H + 1 rows exceed the interior, so every row is blanked.
    win_scroll_up(static_cast<int16_t>(out_height() + 1));
    win_gotoxy(1, 1);
}

// What win_redirect puts back on its second call.
static struct {
    bool active;
    int16_t cursor_live, cur_window, rows, cols;
    int16_t out_top, out_bottom, out_left, out_right;
    uint8_t* video_mem;
} redirect_saved;

// Works as a toggle: the first call saves the video state and points video_mem, rows, cols and the
// out_ bounds at w's image and its interior inside the frame; any next call with a window that has
// an image puts everything back. cursor_live 0 keeps cursor moves off the terminal meanwhile.
void win_redirect(WinHandle w) {
    if (w < 0 || w > WIN_MAX || !win_table.windows[w].image)
        return;
    auto& s = redirect_saved;
    if (s.active) {
        video.cursor_live = s.cursor_live;
        win_table.cur_window = s.cur_window;
        video.rows = s.rows;
        video.cols = s.cols;
        video.out_top = s.out_top;
        video.out_bottom = s.out_bottom;
        video.out_left = s.out_left;
        video.out_right = s.out_right;
        video_mem = s.video_mem;
        s.active = false;
        return;
    }
    s = {true,          video.cursor_live, win_table.cur_window, video.rows,      video.cols,
         video.out_top, video.out_bottom,  video.out_left,       video.out_right, video_mem};
    const Window& win = win_table.windows[w];
    int16_t f = win.framed ? 1 : 0;
    video.cursor_live = 0;
    win_table.cur_window = w;
    video_mem = win.image;
    video.rows = static_cast<int16_t>(win.bottom - win.top + 1 + 2 * f);
    video.cols = static_cast<int16_t>(win.right - win.left + 1 + 2 * f);
    video.out_top = static_cast<int16_t>(1 + f);
    video.out_left = static_cast<int16_t>(1 + f);
    video.out_bottom = static_cast<int16_t>(video.rows - f);
    video.out_right = static_cast<int16_t>(video.cols - f);
}
