// The PDF of a printout read back through poppler's tools: a page for every 66 lines, each
// character at its column, every code page 437 byte drawn with a glyph of the font.
#include <gtest/gtest.h>

#include <hpdf.h>
#include <hpdf_fontdef.h>
#include <unistd.h>

#include <string>

#include "charset/cp437.h"
#include "pdf/printout_pdf.h"
#include "tests/support/files.h"
#include "tests/support/pdf_text.h"

namespace {

class PrintoutPdf : public testing::Test {
  protected:
    std::string path;

    void SetUp() override {
        path = testing::TempDir() + "korva-printout-XXXXXX";
        const int fd = mkstemp(path.data());
        ASSERT_GE(fd, 0);
        close(fd);
    }
    void TearDown() override { unlink(path.c_str()); }
};

std::string numbered_lines(int count) {
    std::string text;
    for (int i = 1; i <= count; ++i)
        text += std::string(i % 7, ' ') + "LINE " + std::to_string(i) + "\n";
    return text;
}

// Pages are cut every 66 lines whatever the text holds; an empty run still makes a page.
TEST_F(PrintoutPdf, APageForEverySixtySixLines) {
    struct Case {
        int lines;
        int pages;
    } cases[] = {{0, 1}, {1, 1}, {65, 1}, {66, 1}, {67, 2}, {132, 2}, {194, 3}, {326, 5}};
    for (const Case& c : cases) {
        const std::string text = numbered_lines(c.lines);
        ASSERT_EQ(write_printout_pdf(path, text), "") << c.lines << " lines";
        EXPECT_EQ(pdf_page_count(path), c.pages) << c.lines << " lines";
        EXPECT_EQ(pdf_pages(path), printout_pages(text)) << c.lines << " lines";
    }
}

// The last line needs no line feed; empty lines inside a page keep their place, up to the four in
// a row that extraction shows.
TEST_F(PrintoutPdf, EmptyLinesAndAnUnendedLastLine) {
    std::string text;
    for (int gap = 1; gap <= 5; ++gap)
        text += "  GAP " + std::to_string(gap) + std::string(static_cast<size_t>(gap), '\n');
    text += std::string(66 - 15, '\n') + "TOP OF PAGE 2\n\n\n  LAST";
    ASSERT_EQ(write_printout_pdf(path, text), "");
    EXPECT_EQ(pdf_page_count(path), 2);
    const std::vector<PageText> pages = pdf_pages(path);
    EXPECT_EQ(pages, printout_pages(text));
    EXPECT_EQ(pages.at(0), PageText({"  GAP 1", "  GAP 2", "", "  GAP 3", "", "", "  GAP 4", "", "",
                                     "", "  GAP 5"}));
    EXPECT_EQ(pages.at(1), PageText({"TOP OF PAGE 2", "", "", "  LAST"}));
}

// Every byte but the line feed, in lines of 32 at different indents, reads back as its glyph (a
// bar ends each line, since extraction drops blanks at the end of a line, 0xFF's included).
TEST_F(PrintoutPdf, EveryCodePageByteReadsBackAtItsColumn) {
    std::string text;
    for (int b = 0; b < 256; ++b) {
        if (b % 32 == 0)
            text += std::string(static_cast<size_t>(b / 32), ' ');
        text += b == '\n' ? '*' : static_cast<char>(b);
        if (b % 32 == 31)
            text += "|\n";
    }
    ASSERT_EQ(write_printout_pdf(path, text), "");
    EXPECT_EQ(pdf_pages(path), printout_pages(text));
}

// Extraction reads a character code back even where the font would draw an empty box; the glyph
// table of the font itself shows that every byte is drawn.
TEST(PrintoutFont, HasAGlyphForEveryCodePageByte) {
    HPDF_Doc doc = HPDF_New(nullptr, nullptr);
    ASSERT_NE(doc, nullptr);
    HPDF_FontDef font = HPDF_GetTTFontDefFromFile(doc, PDF_FONT_FILE, HPDF_FALSE);
    ASSERT_NE(font, nullptr) << PDF_FONT_FILE;
    for (int b = 0; b < 256; ++b) {
        const char32_t c = cp437_to_unicode(static_cast<uint8_t>(b));
        EXPECT_NE(HPDF_TTFontDef_GetGlyphid(font, static_cast<HPDF_UINT16>(c)), 0)
            << "byte " << b << " U+" << std::hex << static_cast<unsigned>(c);
    }
    HPDF_FontDef_Free(font); // a font definition of its own, not the document's
    HPDF_Free(doc);
}

TEST_F(PrintoutPdf, MissingDirectoryFailsWithoutAFile) {
    const std::string missing = testing::TempDir() + "korva-no-such-dir/out.pdf";
    EXPECT_EQ(write_printout_pdf(missing, "TEXT\n"), "No such file or directory");
    EXPECT_EQ(access(missing.c_str(), F_OK), -1);
}

} // namespace
