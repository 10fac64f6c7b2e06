// The stand-ins for code page 437 glyphs and the PC attributes as the terminal shows them.
#include <gtest/gtest.h>

#include "window/colour_map.h"
#include "window/cp437.h"

namespace {

// Each case gives a byte, whether the fallback takes the glyph from the terminal's line-drawing
// set, and the character sent; different bytes can share a letter, as 0xDA and 0xC9 both give 'l'.
TEST(Cp437, FallbackUsesLineDrawingForBoxesAndAsciiForText) {
    struct {
        uint8_t byte;
        bool acs;
        char glyph;
    } cases[] = {{0xDA, true, 'l'},  {0xBF, true, 'k'}, {0xC0, true, 'm'}, {0xD9, true, 'j'},
                 {0xC4, true, 'q'},  {0xB3, true, 'x'}, {0xC3, true, 't'}, {0xB4, true, 'u'},
                 {0xC5, true, 'n'},  {0xC2, true, 'w'}, {0xC1, true, 'v'}, {0xC9, true, 'l'},
                 {0xBC, true, 'j'},  {0xCD, true, 'q'}, {0xDB, true, '0'}, {'K', false, 'K'},
                 {0x00, false, ' '}, {0x82, false, '?'}};
    for (const auto& c : cases) {
        Cp437Fallback f = cp437_fallback(c.byte);
        // The byte is printed as an int so a failure shows its number and not a raw character.
        EXPECT_EQ(f.acs, c.acs) << int(c.byte);
        EXPECT_EQ(f.glyph, c.glyph) << int(c.byte);
    }
}

TEST(ColourMap, PcColoursAreNotAnsiColours) {
    // Checked in both directions, so pc_to_ansi_colour and ansi_to_pc_colour must be inverses over
    // 0..15.
    const int ansi_of_pc[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};
    for (int pc = 0; pc < 16; ++pc) {
        EXPECT_EQ(pc_to_ansi_colour(pc), ansi_of_pc[pc]) << pc;
        EXPECT_EQ(ansi_to_pc_colour(ansi_of_pc[pc]), pc) << pc;
    }
}

// On 16 colours 0x1E maps its low nibble 14 to ansi_of_pc[14] = 11 and its high nibble 1 to 4; on
// 8 colours 11 drops to 3 and bold is set instead. With no colours fg and bg are -1 and only bold,
// reverse and underline carry the attribute.
TEST(ColourMap, AttributesOnTerminalsWithSixteenEightAndNoColours) {
    struct {
        uint8_t attr;
        int colours;
        TermAttr shown;
    } cases[] = {
        {0x07, 256, {7, 0, false, false, false}},
        {0x1E, 16, {11, 4, false, false, false}}, // yellow on blue
        {0xE0, 16, {0, 11, false, false, false}}, // black on yellow: bit 7 is a bright bg
        {0x4F, 16, {15, 1, false, false, false}}, // bright white on red
        {0x1E, 8, {3, 4, true, false, false}},    // bright shown bold
        {0xE0, 8, {0, 3, false, false, false}},
        {0x70, 0, {-1, -1, false, true, false}}, // monochrome: reverse video
        {0x07, 0, {-1, -1, false, false, false}},
        {0x0F, 0, {-1, -1, true, false, false}},
        {0x01, 0, {-1, -1, false, false, true}}, // monochrome underline
    };
    for (const auto& c : cases) {
        TermAttr t = pc_attr_to_term(c.attr, c.colours);
        EXPECT_EQ(t.fg, c.shown.fg) << int(c.attr) << " on " << c.colours;
        EXPECT_EQ(t.bg, c.shown.bg) << int(c.attr) << " on " << c.colours;
        EXPECT_EQ(t.bold, c.shown.bold) << int(c.attr) << " on " << c.colours;
        EXPECT_EQ(t.reverse, c.shown.reverse) << int(c.attr) << " on " << c.colours;
        EXPECT_EQ(t.underline, c.shown.underline) << int(c.attr) << " on " << c.colours;
    }
}

} // namespace
