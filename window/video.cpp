// The display state and the stand-ins for the BIOS video service: mode and adapter detection,
// the (unused) video address, and the block copy that moves cells into and out of text memory.
// On a terminal there is no adapter to program: a colour terminal is mode 3, one without colour
// mode 7, and no copy ever needs to wait for a retrace.
#include "window/video.h"

#include <cstring>

#include "window/console.h"
#include "window/winmgr.h"

VideoState video;
uint8_t* video_mem;

void video_set_mode(int16_t mode) {
    // The terminal keeps showing what it shows; the mode only steers the attribute scheme.
    video.mode = mode;
}

void video_get_mode(int16_t* mode, int16_t* page) {
    *mode = console_has_colour() ? 3 : 7;
    *page = 0;
}

// A terminal shows no snow, so it answers like an EGA or VGA adapter.
bool video_has_ega() {
    return true;
}

// No multitasker keeps a shadow buffer for us: the address found by detection stays.
void video_query_shadow() {}

void video_detect() {
    video_get_mode(&video.mode, &video.page);
    video.normal_attr = 0x07;
    video.reverse_attr = 0x70;
    video.text_attr = video.normal_attr;
    video.video_seg = video.mode == 7 ? 0xB000 : 0xB800;
    video.video_off = 0;
    video.rows = 25;
    video.cols = 80;
    video.cursor_live = 1;
    win_table.cur_window = 0;
    win_table.open_count = 0;
    video.snow_check = (!video_has_ega() && video.mode != 7) ? 1 : 0;
    video.out_top = 1;
    video.out_bottom = video.rows;
    video.out_left = 1;
    video.out_right = video.cols;
}

void video_copy(const uint8_t* src, uint8_t* dst, size_t count) {
    std::memmove(dst, src, count);
}
