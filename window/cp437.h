// Code page 437, the PC's character set: each byte's glyph in Unicode, the way back for typed
// characters, and a stand-in for terminals whose locale cannot show Unicode.
#pragma once

#include <cstdint>

char32_t cp437_to_unicode(uint8_t byte);

// The printable byte (0x20..0x7E, 0x80..0xFF) whose glyph is c, or -1 when there is none.
int cp437_from_unicode(char32_t c);

// For a terminal without Unicode: a line-drawing or symbol glyph of the terminal's alternate
// character set (acs true, glyph is its ACS letter, as in ACS_ULCORNER = 'l'), else a plain
// ASCII stand-in.
struct Cp437Fallback {
    bool acs;
    char glyph;
};
Cp437Fallback cp437_fallback(uint8_t byte);
