// The display state: the mode, which on a terminal only chooses the attribute scheme (a colour
// terminal is mode 3, one without colour mode 7, option B makes it mode 2), the screen size and
// the output area.
#include "window/video.h"

#include "window/console.h"
#include "window/winmgr.h"

VideoState video;
uint8_t* video_mem;

void video_set_mode(int16_t mode) {
    // The terminal keeps showing what it shows; the mode only steers the attribute scheme.
    video.mode = mode;
}

void video_detect() {
    video.mode = console_has_colour() ? 3 : 7;
    video.normal_attr = 0x07;
    video.reverse_attr = 0x70;
    video.text_attr = video.normal_attr;
    video.rows = 25;
    video.cols = 80;
    video.cursor_live = 1;
    win_table.cur_window = 0;
    win_table.open_count = 0;
    video.out_top = 1;
    video.out_bottom = video.rows;
    video.out_left = 1;
    video.out_right = video.cols;
}
