// Code page 437 on the terminal: the glyph tables of charset/, and a stand-in for terminals whose
// locale cannot show Unicode.
#pragma once

#include "charset/cp437.h"

// For a terminal without Unicode: a line-drawing or symbol glyph of the terminal's alternate
// character set (acs true, glyph is its ACS letter, as in ACS_ULCORNER = 'l'), else a plain
// ASCII stand-in.
struct Cp437Fallback {
    bool acs;
    char glyph;
};
Cp437Fallback cp437_fallback(uint8_t byte);
