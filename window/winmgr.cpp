// The window stack: opening, raising and closing windows, and the images that let the screen be
// rebuilt exactly. `win_stack` positions 0..open_count hold the open windows bottom to top; the
// positions above hold the free handles, the next one to give out first. Every covered window
// keeps an image of its rectangle (frame included) in the text-memory layout.
#include "window/winmgr.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "window/console.h"
#include "window/video.h"

WindowTable win_table;

const char box_single[] = "\xDA\xBF\xC0\xD9\xC4\xB3";

static Window& current_window() {
    return win_table.windows[win_table.cur_window];
}

static bool valid_handle(WinHandle w) {
    return w >= 0 && w <= WIN_MAX;
}

// The screen rectangle of w: its interior, widened by the frame.
struct Rect {
    int16_t top, bottom, left, right;
};

// Example: a framed interior from row 5 to 10 and column 20 to 40 gives the rectangle rows 4..11,
// columns 19..41; an unframed window's rectangle is its interior.
static Rect window_rect(const Window& w) {
    int16_t f = w.framed ? 1 : 0;
    return {static_cast<int16_t>(w.top - f), static_cast<int16_t>(w.bottom + f),
            static_cast<int16_t>(w.left - f), static_cast<int16_t>(w.right + f)};
}

// Two bytes per cell in rows of video.cols cells, so column 3 of row 2 on an 80-column screen is
// byte (1 * 80 + 2) * 2 = 164; it indexes whatever video_mem points at.
static uint8_t* screen_cell(int16_t col, int16_t row) {
    return video_mem + ((static_cast<size_t>(row) - 1) * static_cast<size_t>(video.cols) +
                        (static_cast<size_t>(col) - 1)) *
                           2;
}

// Text output works within the out_ bounds, so this must follow a change of cur_window before
// anything is written.
void win_load_bounds() {
    const Window& w = current_window();
    video.out_top = w.top;
    video.out_bottom = w.bottom;
    video.out_left = w.left;
    video.out_right = w.right;
}

// Images left from an earlier start are freed before the records are reset; window 0 becomes the
// whole screen with the cursor as the terminal has it, and the stack starts as 0, 1, 2, ..., so
// handle 1 is given out first.
void win_init() {
    console_start(video.rows, video.cols);
    video_mem = console_text_memory();
    for (Window& w : win_table.windows) {
        std::free(w.image);
        w = Window{};
    }
    Window& w0 = win_table.windows[0];
    cursor_get_pos(&w0.cur_col, &w0.cur_row);
    cursor_get_lines(&w0.cursor_start, &w0.cursor_end);
    w0.top = 1;
    w0.bottom = video.rows;
    w0.left = 1;
    w0.right = video.cols;
    w0.attr = video.normal_attr;
    for (int i = 0; i <= WIN_MAX; ++i)
        win_table.win_stack[i] = static_cast<int16_t>(i);
}

int16_t win_find(WinHandle w) {
    for (int16_t i = 0; i <= win_table.open_count; ++i)
        if (win_table.win_stack[i] == w)
            return i;
    return -1;
}

void win_restore_cursor() {
    const Window& w = current_window();
    int16_t col = w.cur_col, row = w.cur_row, start = w.cursor_start, end = w.cursor_end;
    win_gotoxy(col, row);
    cursor_set_lines(start, end);
}

// Copies the current window's rectangle from the screen into its image, using the out_ bounds
// rather than the window record, so these must still describe that window; the image is allocated
// once and reused while the window stays covered.
void win_save_top() {
    Window& w = current_window();
    int16_t f = w.framed ? 1 : 0;
    Rect r{static_cast<int16_t>(video.out_top - f), static_cast<int16_t>(video.out_bottom + f),
           static_cast<int16_t>(video.out_left - f), static_cast<int16_t>(video.out_right + f)};
    if (win_table.open_count > WIN_MAX) {
        win_clear();
        console_exit_message(1, "too many windows \n");
    }
    size_t row_bytes = static_cast<size_t>(r.right - r.left + 1) * 2;
    if (!w.image) {
        w.image = static_cast<uint8_t*>(std::malloc(row_bytes * (r.bottom - r.top + 1)));
        if (!w.image)
            console_exit_message(1, "out of memory for a window image\n");
    }
    for (int16_t y = r.top; y <= r.bottom; ++y)
        std::memmove(w.image + (y - r.top) * row_bytes, screen_cell(r.left, y), row_bytes);
}

void win_paint(WinHandle w) {
    if (!valid_handle(w) || win_find(w) < 0)
        return;
    const Window& win = win_table.windows[w];
    if (!win.image)
        return;
    Rect r = window_rect(win);
    size_t row_bytes = static_cast<size_t>(r.right - r.left + 1) * 2;
    for (int16_t y = r.top; y <= r.bottom; ++y)
        std::memmove(screen_cell(r.left, y), win.image + (y - r.top) * row_bytes, row_bytes);
}

// Takes w out of the open part of the stack at position p: the handles above move down one
// place and w lands at position open_count (the top, or the first free place once the open
// part shrinks).
static void move_to_open_end(WinHandle w, int16_t p) {
    // Example: stack 0, 3, 5, 7 with open_count 3 and w = 3 at p = 1 becomes 0, 5, 7, 3.
    for (int16_t i = p; i < win_table.open_count; ++i)
        win_table.win_stack[i] = win_table.win_stack[i + 1];
    win_table.win_stack[win_table.open_count] = w;
}

// Keeps a requested rectangle on the screen (interior position and size; the frame, if any,
// one cell outside it).
static void clamp_geometry(bool framed, int16_t& col, int16_t& row, int16_t& width,
                           int16_t& height) {
    // A window needs at least one cell inside: an empty interior could never take text.
    width = std::max<int16_t>(width, 1);
    height = std::max<int16_t>(height, 1);
    if (!framed) {
        col = std::max<int16_t>(col, 1);
        row = std::max<int16_t>(row, 1);
        width = std::min(width, video.cols);
        height = std::min(height, video.rows);
        if (col + width > video.cols)
            col = static_cast<int16_t>(video.cols - width + 1);
        if (row + height > video.rows)
            row = static_cast<int16_t>(video.rows - height + 1);
        return;
    }
    // A frame needs a cell on each side, so the interior starts at 2 at least; example: width 10
    // at col 75 on 80 columns gives col 70, interior 70..79, frame at 69 and 80.
    col = std::max<int16_t>(col, 2);
    row = std::max<int16_t>(row, 2);
    if (width + 2 > video.cols)
        width = static_cast<int16_t>(video.cols - 2);
    if (height + 2 > video.rows)
        height = static_cast<int16_t>(video.rows - 2);
    if (col + width + 2 > video.cols)
        col = static_cast<int16_t>(video.cols - width);
    if (row + height + 1 > video.rows)
        row = static_cast<int16_t>(video.rows - height);
}

// Returns -1 once WIN_MAX windows are open; the new handle is the first free one. The window below
// is saved before being drawn over, the bounds are widened to the whole screen so the frame
// outside the interior can be drawn, and then narrowed to the interior before the clear.
WinHandle win_open(int16_t col, int16_t row, int16_t width, int16_t height, const char* frame,
                   const char* title, uint8_t frame_attr, uint8_t text_attr) {
    if (win_table.open_count >= WIN_MAX)
        return -1;
    bool framed = frame && frame[0];
    clamp_geometry(framed, col, row, width, height);
    WinHandle h = win_table.win_stack[win_table.open_count + 1];
    Window& w = win_table.windows[h];
    w.framed = framed ? 1 : 0;
    win_save_top();
    win_table.open_count++;
    win_table.cur_window = h;
    video.out_top = 1;
    video.out_bottom = video.rows;
    video.out_left = 1;
    video.out_right = video.cols;
    if (framed)
        win_draw_frame(static_cast<int16_t>(col - 1), static_cast<int16_t>(row - 1), width, height,
                       frame, title ? title : "", frame_attr);
    video.text_attr = text_attr;
    w.attr = text_attr;
    w.top = row;
    w.bottom = static_cast<int16_t>(row + height - 1);
    w.left = col;
    w.right = static_cast<int16_t>(col + width - 1);
    win_load_bounds();
    cursor_shape(1);
    win_clear();
    return h;
}

// x and y are the frame's top-left corner, width and height the interior's; the horizontal run is
// cut to WIN_MAX_TEXT - 2 so both corners and the terminator fit in line, and the title is drawn
// after the corner only when no wider than the interior.
void win_draw_frame(int16_t x, int16_t y, int16_t width, int16_t height, const char* frame,
                    const char* title, uint8_t attr) {
    uint8_t saved_attr = video.text_attr;
    video.text_attr = attr;
    char line[WIN_MAX_TEXT + 1];
    int16_t inner = std::min<int16_t>(width, WIN_MAX_TEXT - 2);
    auto horizontal = [&](char left, char right, int16_t at_row) {
        line[0] = left;
        std::memset(line + 1, frame[4], static_cast<size_t>(inner));
        line[inner + 1] = right;
        line[inner + 2] = '\0';
        int16_t c = x, r = at_row;
        put_text(&c, &r, line);
    };
    horizontal(frame[0], frame[1], y);
    if (std::strlen(title) <= static_cast<size_t>(width)) {
        int16_t c = static_cast<int16_t>(x + 1), r = y;
        put_text(&c, &r, title);
    }
    const char side[2] = {frame[5], '\0'};
    for (int16_t i = 1; i <= height; ++i) {
        int16_t c = x, r = static_cast<int16_t>(y + i);
        put_text(&c, &r, side);
        c = static_cast<int16_t>(x + width + 1);
        r = static_cast<int16_t>(y + i);
        put_text(&c, &r, side);
    }
    horizontal(frame[2], frame[3], static_cast<int16_t>(y + height + 1));
    video.text_attr = saved_attr;
}

// Window 0, the current window and handles not open are left alone; raising w saves the current
// top, moves w to the top of the stack, copies its image back and frees it, as a window on top
// keeps no image.
void win_select(WinHandle w) {
    if (w == 0 || w == win_table.cur_window || !valid_handle(w))
        return;
    int16_t p = win_find(w);
    if (p < 0)
        return;
    win_save_top();
    move_to_open_end(w, p);
    win_paint(w);
    win_table.cur_window = w;
    std::free(win_table.windows[w].image);
    win_table.windows[w].image = nullptr;
    win_load_bounds();
    win_restore_cursor();
}

// The closed handle stays at position open_count + 1 as the next free one; the screen is rebuilt
// from the images of the open windows, so what the closed window covered reappears.
void win_close_top() {
    if (win_table.open_count == 0)
        return;
    win_table.open_count--;
    win_table.cur_window = win_table.win_stack[win_table.open_count];
    win_load_bounds();
    win_recompose();
}

// A window below the top is closed by saving the current top, moving w just past the open part so
// its handle becomes the next free one, freeing its image and rebuilding the screen.
void win_close(WinHandle w) {
    if (w == 0 || !valid_handle(w))
        return;
    if (w == win_table.cur_window) {
        win_close_top();
        return;
    }
    int16_t p = win_find(w);
    if (p < 0)
        return;
    win_save_top();
    move_to_open_end(w, p);
    std::free(win_table.windows[w].image);
    win_table.windows[w].image = nullptr;
    win_table.open_count--;
    win_recompose();
}

// Needs every open window but the top to hold an image; the top is saved first if it has none.
// Painting goes bottom to top, so higher windows cover lower ones, and the top's image is then
// freed. Without the scratch buffer the painting goes straight to the screen and the cursor is
// left as it is.
void win_recompose() {
    size_t size = static_cast<size_t>(video.rows) * static_cast<size_t>(video.cols) * 2;
    Window& top = win_table.windows[win_table.win_stack[win_table.open_count]];
    if (!top.image)
        win_save_top();
    uint8_t* screen = video_mem;
    // Rebuilt off screen and shown in one copy, so the screen changes at once.
    auto* scratch = static_cast<uint8_t*>(std::malloc(size));
    if (scratch)
        video_mem = scratch;
    for (int16_t i = 0; i <= win_table.open_count; ++i)
        win_paint(win_table.win_stack[i]);
    std::free(top.image);
    top.image = nullptr;
    if (scratch) {
        video_mem = screen;
        std::memmove(screen, scratch, size);
        std::free(scratch);
        win_restore_cursor();
    }
}
