// PC attributes (bits 0-3 foreground with bit 3 bright, bits 4-6 background, bit 7 blink) on a
// terminal. PC colour numbers run blue-green-red, ANSI numbers red-green-blue, so the three low
// bits are mirrored. Bit 7 shows as a bright background, as on an EGA or VGA with blinking off;
// nothing blinks. Without colour the monochrome adapter's rules apply: a light background is
// reverse video, bit 3 is intensity, foreground 1 on black is underline.
#include "window/colour_map.h"

int pc_to_ansi_colour(int pc) {
    static const int low[8] = {0, 4, 2, 6, 1, 5, 3, 7};
    return low[pc & 7] | (pc & 8);
}

int ansi_to_pc_colour(int ansi) {
    return pc_to_ansi_colour(ansi);
} // the mirror is its own inverse

TermAttr pc_attr_to_term(uint8_t attr, int colours) {
    int fg = attr & 0x0F;
    int bg = (attr >> 4) & 0x0F;
    if (colours >= 16)
        return {pc_to_ansi_colour(fg), pc_to_ansi_colour(bg), false, false, false};
    if (colours >= 8)
        return {pc_to_ansi_colour(fg & 7), pc_to_ansi_colour(bg & 7), (fg & 8) != 0, false, false};
    bool reverse = (bg & 7) > (fg & 7);
    bool underline = !reverse && (attr & 0x77) == 0x01;
    return {-1, -1, (fg & 8) != 0, reverse, underline};
}
