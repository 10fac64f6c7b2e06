// Code page 437: each byte's glyph, the way back from typed characters, and texts as UTF-8
// against the C library's own conversion.
#include <gtest/gtest.h>

#include <iconv.h>

#include <set>
#include <string>

#include "charset/cp437.h"

namespace {

TEST(Cp437, GlyphsOfBoxDrawingControlAndAccentedBytes) {
    struct {
        uint8_t byte;
        char32_t glyph;
    } cases[] = {{0xDA, U'┌'}, {0xBF, U'┐'}, {0xC0, U'└'}, {0xD9, U'┘'}, {0xC4, U'─'}, {0xB3, U'│'},
                 {0xC3, U'├'}, {0xB4, U'┤'}, {0xCD, U'═'}, {0xC9, U'╔'}, {0x03, U'♥'}, {0x01, U'☺'},
                 {0x07, U'•'}, {0x1B, U'←'}, {0x7F, U'⌂'}, {0x82, U'é'}, {0xE1, U'ß'}, {0xDB, U'█'},
                 {0xB0, U'░'}, {0x00, U' '}, {'A', U'A'},  {' ', U' '},  {'~', U'~'}};
    for (const auto& c : cases)
        EXPECT_EQ(cp437_to_unicode(c.byte), c.glyph) << int(c.byte);
}

TEST(Cp437, EveryByteHasItsOwnGlyphAndPrintableBytesComeBack) {
    std::set<char32_t> seen;
    for (int b = 1; b < 256; ++b) {
        EXPECT_TRUE(seen.insert(cp437_to_unicode(static_cast<uint8_t>(b))).second) << b;
        bool printable = (b >= 0x20 && b < 0x7F) || b >= 0x80;
        EXPECT_EQ(cp437_from_unicode(cp437_to_unicode(static_cast<uint8_t>(b))), printable ? b : -1)
            << b;
    }
    EXPECT_EQ(cp437_from_unicode(U'€'), -1);
}

// The bytes whose glyphs every code page 437 table agrees on (not the control bytes, which the
// C library keeps as controls) convert as iconv converts them.
TEST(Cp437, Utf8AgreesWithIconv) {
    std::string bytes;
    for (int b = 0x20; b < 0x100; ++b)
        if (b != 0x7F)
            bytes += static_cast<char>(b);
    iconv_t cd = iconv_open("UTF-8", "CP437");
    ASSERT_NE(cd, reinterpret_cast<iconv_t>(-1));
    std::string expected(bytes.size() * 3, '\0');
    char* in = bytes.data();
    char* out = expected.data();
    size_t in_left = bytes.size(), out_left = expected.size();
    ASSERT_NE(iconv(cd, &in, &in_left, &out, &out_left), static_cast<size_t>(-1));
    iconv_close(cd);
    expected.resize(expected.size() - out_left);
    EXPECT_EQ(cp437_to_utf8(bytes), expected);
}

TEST(Cp437, Utf8KeepsLineFeedsAndShowsOtherControlBytesAsGlyphs) {
    EXPECT_EQ(cp437_to_utf8("A\nB"), "A\nB");
    EXPECT_EQ(cp437_to_utf8("\x01\x03\x7F\xDA\xC4\xBF\x82"), "☺♥⌂┌─┐é");
    EXPECT_EQ(cp437_to_utf8(std::string(1, '\0')), " ");
}

} // namespace
