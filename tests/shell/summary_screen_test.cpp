// The summary screen, read off the headless console while it waits for its key: windows at
// their places, every label and value where it belongs, the cursor after the last value, and
// the screen underneath restored once a key is pressed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/tax_return.h"
#include "shell/summary_screen.h"
#include "tests/support/headless.h"
#include "tests/support/returns.h"
#include "window/console.h"
#include "window/keys.h"
#include "window/video.h"
#include "window/winmgr.h"

namespace {

constexpr int REPORT_TOP = 2; // screen row of the report pane's first row

struct Shown {
    int win_row;
    int col; // window column = screen column (the pane starts at column 1)
    std::string text;
};

std::vector<std::string> screen_rows() {
    std::vector<std::string> rows;
    for (int r = 1; r <= 25; ++r)
        rows.push_back(headless_row_text(r));
    return rows;
}

// Shows the summary and stops it at its key read, with its windows still open.
void show_until_key() {
    EXPECT_THROW(show_summary(), HeadlessKeysExhausted);
}

void expect_shown(const std::vector<Shown>& items) {
    for (const Shown& s : items)
        EXPECT_EQ(headless_text(s.col, REPORT_TOP + s.win_row - 1, static_cast<int>(s.text.size())),
                  s.text)
            << "window row " << s.win_row << ", column " << s.col;
}

class Summary : public testing::Test {
  protected:
    void SetUp() override {
        headless_start();
        clear_return();
    }
};

TEST_F(Summary, WindowsLabelsAndCursorStandWhereTheyBelong) {
    show_until_key();

    // Status line: row 1 in reverse video, the notice at column 24.
    for (int c = 1; c <= 80; ++c)
        ASSERT_EQ(headless_attr(c, 1), 0x70) << c;
    EXPECT_EQ(headless_text(24, 1, 5), "KORVA");

    // Key prompt: framed, interior columns 2..79 of row 24, frame on rows 23 and 25.
    EXPECT_EQ(headless_char(1, 23), 0xDA);
    EXPECT_EQ(headless_char(80, 23), 0xBF);
    EXPECT_EQ(headless_char(1, 25), 0xC0);
    EXPECT_EQ(headless_char(80, 25), 0xD9);
    EXPECT_EQ(headless_char(1, 24), 0xB3);
    EXPECT_EQ(headless_text(24, 24, 27), "<< PRESS ANY KEY TO EXIT >>");
    EXPECT_EQ(headless_attr(24, 24), 0x07);

    // Report pane: headings and a sample of labels in both columns, normal attribute.
    expect_shown({
        {1, 9, "1991 FEDERAL INCOME TAX REPORT"},
        {1, 52, "SCHEDULE A DEDUCTIONS"},
        {18, 52, "SCHEDULE B REPORT"},
        {3, 2, "Total Income.............."},
        {10, 2, "Taxable Amount SS........."},
        {18, 2, "Capital gain amt at 28%..."},
        {21, 2, "REFUND DUE................"},
        {3, 42, "Allowable medical........"},
        {15, 42, "Exemption reduced by....."},
        {21, 42, "Taxable Dividend Income.."},
    });
    EXPECT_EQ(headless_attr(2, REPORT_TOP + 2), 0x07);

    // The cursor shows just after the last value written, on window row 21.
    EXPECT_TRUE(headless_cursor_visible());
    EXPECT_EQ(headless_cursor_row(), REPORT_TOP + 20);
    EXPECT_EQ(headless_cursor_col(), 78);
}

TEST_F(Summary, ShowsTheComputedReturn) {
    // Single, wages 30000, social security benefits 10000: 5000 of the benefits are taxable.
    set_field(tax_return.status_single, "X");
    set_field(tax_return.f1040_7, "     30000");
    set_field(tax_return.f1040_21a, "     10000");
    show_until_key();
    expect_shown({
        {3, 29, "     35000"},  // total income
        {4, 29, "         0"},  // adjustments
        {5, 29, "     35000"},  // AGI
        {6, 29, "      3400"},  // standard deduction
        {7, 29, "         0"},  // no exemption box marked
        {8, 29, "     31600"},  // taxable income
        {10, 29, "      5000"}, // taxable social security
        {12, 29, "      6210"}, // tax on the table income 31625
        {15, 29, "      6210"},
        {20, 29, "      6210"}, // owed
        {21, 29, "         0"},
        {14, 68, "      3400"}, // standard deduction, right column
    });
}

TEST_F(Summary, ShowsTheAmountTaxedAtTwentyEightPercent) {
    set_field(tax_return.status_single, "X");
    set_field(tax_return.f1040_6a, "X");
    set_field(tax_return.f1040_7, "     80000");
    set_field(tax_return.f1040_13, "     30000");
    ltcg_answer = 'Y';
    show_until_key();
    expect_shown({
        {8, 29, "    104622"},
        {12, 29, "     27408"},
        {18, 29, "     30000"},
    });
}

TEST_F(Summary, ShowsScheduleAGroups) {
    // The itemizer: medical 4000 over 7.5% of 40000, job expenses 1000 over 2%.
    set_field(tax_return.status_single, "X");
    set_field(tax_return.f1040_7, "     40000");
    set_field(tax_return.medical_expenses, "      4000");
    set_field(tax_return.scha_5, "      2000");
    set_field(tax_return.scha_9a, "      5000");
    set_field(tax_return.scha_19, "      1000");
    show_until_key();
    expect_shown({
        {3, 68, "      1000"},
        {4, 68, "      2000"},
        {5, 68, "      5000"},
        {9, 68, "       200"},
        {12, 68, "      8200"},
        {6, 29, "      8200"},
    });
}

TEST_F(Summary, AnyKeyRestoresTheScreenAndIsTakenWhole) {
    win_clear();
    put_text_at(5, 5, "underneath");
    const std::vector<std::string> before = screen_rows();
    const std::string f1 = ext_key(PCKEY_F1);
    headless_keys(f1);
    show_summary();
    EXPECT_EQ(screen_rows(), before);
    // Both bytes of F1 were taken: nothing is left for the next read.
    headless_keys("z");
    EXPECT_EQ(console_getch(), 'z');
}

} // namespace
