// The stand-ins for code page 437 glyphs on terminals that show only ASCII and line drawing.
#include "window/cp437.h"

// Box drawing 0xB3..0xDA by the directions its lines go, single and double alike, as ACS
// letters: x vertical, q horizontal, l k m j corners, t u w v tees, n cross.
static const char box_acs[] = "xuuukkuxkjjjk"    // 0xB3 .. 0xBF
                              "mvwtqnttmlvwtqnv" // 0xC0 .. 0xCF
                              "vwwmmllnnjl";     // 0xD0 .. 0xDA

Cp437Fallback cp437_fallback(uint8_t byte) {
    if (byte >= 0xB3 && byte <= 0xDA)
        return {true, box_acs[byte - 0xB3]};
    switch (byte) {
    case 0xB0:
    case 0xB1:
    case 0xB2:
        return {true, 'a'}; // shades
    case 0xDB:
    case 0xDC:
    case 0xDD:
    case 0xDE:
    case 0xDF:
        return {true, '0'}; // blocks
    case 0xF8:
        return {true, 'f'}; // degree
    case 0xF1:
        return {true, 'g'}; // plus-minus
    case 0xF3:
        return {true, 'y'}; // <=
    case 0xF2:
        return {true, 'z'}; // >=
    case 0xE3:
        return {true, '{'}; // pi
    case 0x9C:
        return {true, '}'}; // pound
    case 0x07:
    case 0xF9:
    case 0xFA:
        return {true, '~'}; // bullets
    case 0x04:
        return {true, '`'}; // diamond
    case 0x18:
    case 0x1E:
        return {true, '-'}; // up
    case 0x19:
    case 0x1F:
        return {true, '.'}; // down
    case 0x1A:
    case 0x10:
        return {true, '+'}; // right
    case 0x1B:
    case 0x11:
        return {true, ','}; // left
    default:
        break;
    }
    if (byte >= 0x20 && byte < 0x7F)
        return {false, static_cast<char>(byte)};
    if (byte == 0x00 || byte == 0xFF)
        return {false, ' '};
    return {false, '?'};
}
