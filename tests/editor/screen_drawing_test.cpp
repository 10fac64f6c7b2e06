// Every data-entry screen as the editor draws it on the headless console, cell by cell: labels
// at their places, input areas after them holding the record's texts, the attributes of each
// display mode, and the cursor on the first input field.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "data/screens.h"
#include "data/tax_return.h"
#include "editor_harness.h"
#include "tests/support/case_name.h"
#include "tests/support/headless.h"
#include "tests/support/returns.h"
#include "window/video.h"
#include "window/winmgr.h"

namespace {

// The group picks the colour that the labels of a table are drawn in when colours are used; see
// expected_label_attr.
enum class Group { form1040, schedule, worksheet };

struct NamedTable {
    std::string name;
    ScreenTable table;
    Group group;
};

// Builds 16 named tables: 7 Form 1040 screens, 3 Schedule A screens, 3 Schedule B screens and 3
// worksheets, which matches the reserve(16).
std::vector<NamedTable> all_tables() {
    std::vector<NamedTable> v;
    v.reserve(16);
    for (int i = 0; i < 7; ++i)
        v.push_back(
            {"Form 1040 screen " + std::to_string(i), form1040_screens[i], Group::form1040});
    for (int i = 0; i < 3; ++i)
        v.push_back({"Schedule A screen " + std::to_string(i), scha_screens[i], Group::schedule});
    for (int i = 0; i < 3; ++i)
        v.push_back({"Schedule B screen " + std::to_string(i), schb_screens[i], Group::schedule});
    v.push_back({"dependent worksheet", ws_dependent_table, Group::worksheet});
    v.push_back({"social security worksheet", ws_ss_table, Group::worksheet});
    v.push_back({"health insurance worksheet", ws_seh_table, Group::worksheet});
    return v;
}

// A cell the editor never draws is expected to be a blank in attribute 0x07. Screen is indexed
// 1-based: row 0 and column 0 are never checked.
struct Cell {
    uint8_t ch = ' ';
    uint8_t attr = 0x07;
};
using Screen = std::array<std::array<Cell, 81>, 26>; // 1-based

// The attributes the user must see: colours of the group in mode 3, plain otherwise.
uint8_t expected_label_attr(const NamedTable& t, int index, bool colour) {
    // In mono, and in the forced mode 2, every label is expected in 0x07 whatever its group.
    if (!colour)
        return 0x07;
    // Only the first entry of the first Form 1040 screen (its title) is 0x70; every other Form
    // 1040 label is 0x02.
    if (t.group == Group::form1040)
        return t.table == form1040_screens[0] && index == 0 ? 0x70 : 0x02;
    return t.group == Group::schedule ? 0xE0 : 0x70;
}

// Puts a short text into every input field so that the drawing of targets shows.
void fill_inputs(ScreenTable t) {
    // Walks entries up to the one whose column is 0, which ends the table. Width-0 entries are
    // display-only and get no text. A width-1 field gets "Z" so the text never exceeds the width.
    for (const FieldDesc* f = t; f->col != 0; ++f)
        if (f->width > 0)
            std::strcpy(f->target, f->width >= 2 ? "Zq" : "Z");
}

// Each entry is drawn as its label from (row, col) in the label attribute, then one untouched
// blank column, then width cells in 0x70. The first two of those cells hold the "Zq" put in by
// fill_inputs, and the rest are blanks.
Screen expected_screen(const NamedTable& t, bool colour) {
    Screen s{};
    for (int i = 0; t.table[i].col != 0; ++i) {
        const FieldDesc& f = t.table[i];
        int len = static_cast<int>(std::strlen(f.label));
        for (int k = 0; k < len; ++k)
            s[f.row][f.col + k] = {static_cast<uint8_t>(f.label[k]),
                                   expected_label_attr(t, i, colour)};
        // For example, "SS#" at column 65 has length 3, so its input area starts at 65+3+1 = 69;
        // column 68 stays 0x07, as the spot test checks.
        int input = f.col + len + 1;
        for (int k = 0; k < f.width; ++k)
            s[f.row][input + k] = {static_cast<uint8_t>(k < 2 ? "Zq"[k] : ' '), 0x70};
    }
    return s;
}

// Uses ASSERT so a mismatch stops this helper at the first wrong cell of the screen, instead of
// reporting every cell after it.
void expect_screen(const Screen& s) {
    for (int row = 1; row <= 25; ++row)
        for (int col = 1; col <= 80; ++col) {
            ASSERT_EQ(headless_char(col, row), s[row][col].ch)
                << "column " << col << ", row " << row;
            ASSERT_EQ(headless_attr(col, row), s[row][col].attr)
                << "column " << col << ", row " << row;
        }
}

// colour_display is what the headless console reports at start. A nonzero set_mode is forced after
// start. colours_used says whether labels are expected in their group colours.
struct Mode {
    const char* name;
    bool colour_display;
    int16_t set_mode; // 0: as detected
    bool colours_used;
};

void PrintTo(const Mode& m, std::ostream* os) {
    *os << m.name;
}

class ScreenDrawing : public ::testing::TestWithParam<Mode> {};

TEST_P(ScreenDrawing, EveryScreenMatchesItsTableCellByCell) {
    const Mode mode = GetParam();
    for (const NamedTable& t : all_tables()) {
        SCOPED_TRACE(t.name);
        headless_start(25, 80, mode.colour_display);
        if (mode.set_mode)
            video_set_mode(mode.set_mode);
        clear_return();
        fill_inputs(t.table);
        // No keys are scripted, so the run ends with the editor waiting in its first input field
        // and the screen exactly as drawn.
        KeyRun run = run_screen(t.table, 0, "");
        ASSERT_TRUE(run.waiting) << "the editor waits in the first input field";
        expect_screen(expected_screen(t, mode.colours_used));
        const FieldDesc* first = t.table;
        // Skips display-only entries (width 0). The cursor must stand where that field's input
        // area begins, one blank after its label.
        while (first->width == 0)
            ++first;
        const int label_len = static_cast<int>(std::strlen(first->label));
        EXPECT_EQ(headless_cursor_col(), first->col + label_len + 1);
        EXPECT_EQ(headless_cursor_row(), first->row);
    }
}

// A colour display forced to mode 2 is expected to draw like mono, with no group colours.
INSTANTIATE_TEST_SUITE_P(Modes, ScreenDrawing,
                         ::testing::Values(Mode{"colour", true, 0, true},
                                           Mode{"mono", false, 0, false},
                                           Mode{"bw80", true, 2, false}),
                         CaseName());

// Places the user can check on the screen without reading the tables.
TEST(ScreenDrawingSpots, TitleSocialSecurityAreaAndTheDeductionsHeading) {
    headless_start();
    clear_return();
    ASSERT_TRUE(run_screen(form1040_screens[0], 0, "").waiting);
    // The title of the first Form 1040 screen is its first entry, drawn in 0x70 from column 32 of
    // row 1.
    EXPECT_EQ(headless_text(32, 1, 16), "1991 KORVA  1040");
    EXPECT_EQ(headless_attr(32, 1), 0x70);
    EXPECT_EQ(headless_text(65, 4, 3), "SS#");
    EXPECT_EQ(headless_attr(65, 4), 0x02);
    EXPECT_EQ(headless_attr(68, 4), 0x07) << "the blank between label and input area";
    for (int col = 69; col <= 80; ++col)
        EXPECT_EQ(headless_attr(col, 4), 0x70) << col;
    EXPECT_EQ(headless_attr(79, 2), 0x70) << "the year after 19";
    EXPECT_EQ(headless_attr(80, 2), 0x70);

    // A fresh console but not a fresh return. On Form 1040 screen 4 the first input field puts the
    // cursor at column 65 of row 1.
    headless_start();
    ASSERT_TRUE(run_screen(form1040_screens[4], 0, "").waiting);
    EXPECT_EQ(headless_cursor_col(), 65);
    EXPECT_EQ(headless_cursor_row(), 1);

    headless_start();
    ASSERT_TRUE(run_screen(scha_screens[1], 0, "").waiting);
    // An entry with an empty label still gets its input area, starting one column after the
    // label's place.
    EXPECT_EQ(headless_attr(13, 6), 0x70) << "the payee field of an empty label";
    EXPECT_EQ(headless_attr(56, 6), 0x70) << "its amount";
    EXPECT_EQ(headless_attr(15, 2), 0xE0);
}

TEST(ScreenDrawingSpots, TheWholeScreenIsClearedFirst) {
    headless_start();
    clear_return();
    // The text at row 20 must be gone, so the editor blanks the whole console and not only the
    // cells the table draws.
    put_text_at(1, 20, "left over from before");
    ASSERT_TRUE(run_screen(ws_seh_table, 0, "").waiting);
    EXPECT_EQ(headless_row_text(20), std::string(80, ' '));
}

} // namespace
