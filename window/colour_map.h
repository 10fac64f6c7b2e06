// PC text attributes as terminal colours and video attributes.
#pragma once

#include <cstdint>

// How one PC attribute shows: ANSI colour numbers (or -1 on a terminal without colour), and the
// video attributes that stand in for intensity where colours run short.
struct TermAttr {
    int fg;
    int bg;
    bool bold;
    bool reverse;
    bool underline;
};

// colours: the number of colours the terminal shows (0 or 1 for none, 8, 16 or more).
TermAttr pc_attr_to_term(uint8_t attr, int colours);

// The PC colour number 0..15 of an ANSI colour number 0..15 (and back).
int ansi_to_pc_colour(int ansi);
int pc_to_ansi_colour(int pc);
