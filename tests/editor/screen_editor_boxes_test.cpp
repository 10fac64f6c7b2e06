// The editor's message boxes as the user sees them: for each check result that has one, a small
// return and the keys that lead to it, then the box's frame, place, lines and bell while it
// waits for its key.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data/screens.h"
#include "data/tax_return.h"
#include "editor_harness.h"
#include "tests/support/headless.h"
#include "tests/support/returns.h"
#include "window/keys.h"

namespace {

// A shorter name for the global return that the setups fill and the checks read.
TaxReturn& r = tax_return;

// setup prepares the return, then table, start_field and keys drive the editor until the box
// appears. col, row, width, height, frame_attr and lines are handed to expect_box. bells counts
// the beeps heard by then.
struct BoxCase {
    const char* name;
    std::function<void()> setup;
    ScreenTable table;
    int16_t start_field;
    std::string keys;
    int col, row, width, height; // where the box stands on the 25-row screen
    uint8_t frame_attr;
    std::vector<BoxText> lines;
    int bells;
};

// A global string lives for the whole program, so the c_str() pointers stored in the BoxText lines
// stay valid.
const std::string PRESS = "< PRESS ANY KEY >";

std::vector<BoxCase> box_cases() {
    return {
        {"yes and no",
         [] {
             // With both the yes and the no box ticked, the Enter on field 1 brings up the box.
             set_field(r.pec_you_yes, "x");
             set_field(r.pec_you_no, "x");
         },
         form1040_screens[2],
         1,
         "\r",
         41,
         4,
         24,
         4,
         0x07,
         {{2, 2, "You entered yes AND no"}, {4, 3, PRESS.c_str()}},
         1},
        {"two filing statuses",
         [] { set_field(r.status_single, "x"); },
         form1040_screens[0],
         21,
         "x\r",
         15,
         16,
         33,
         4,
         0x07,
         {{2, 2, "You entered TWO filing statuses"}, {3, 3, PRESS.c_str()}},
         1},
        {"spouse exemption",
         [] { set_field(r.status_separate, "x"); },
         form1040_screens[1],
         3,
         "x\r",
         18,
         4,
         36,
         6,
         0x07,
         {{2, 2, "Can't claim exemption for spouse"},
          {2, 3, "if your filing status is single or"},
          {2, 4, "married filing separately."},
          {9, 6, PRESS.c_str()}},
         1},
        {"not a number, framed in the input colours",
         [] {},
         form1040_screens[2],
         1,
         "12a\r",
         10,
         10,
         20,
         4,
         0x70,
         {{2, 2, "Not a valid number."}, {3, 4, PRESS.c_str()}},
         1},
        {"dependent claiming self",
         [] { set_field(r.f1040_6a, "x"); },
         form1040_screens[4],
         5,
         "x\r",
         15,
         7,
         41,
         7,
         0x07,
         {{2, 2, "If someone else can claim you as a"},
          {2, 3, "dependent, you aren't allowed an"},
          {2, 4, "exemption for yourself.  Change this"},
          {2, 5, "box or change the EXEMPTIONS box at 6a"},
          {12, 7, PRESS.c_str()}},
         1},
        {"capital loss, moved up from row 20",
         [] { set_field(r.status_single, "x"); },
         form1040_screens[2],
         10,
         "-4000\r",
         10,
         14,
         48,
         11,
         0x07,
         {{2, 2, "Your capital loss exceeds the maximum allowed."},
          {2, 3, "If you are married filing separately, your loss"},
          {2, 4, " deduction is limited to 1500."},
          {2, 6, "Otherwise, you are allowed to deduct 3,000."},
          {2, 8, "Any excess may be carried over to 1992."},
          {2, 9, "Please adjust your entry."},
          {16, 11, PRESS.c_str()}},
         1},
        {"allowable medical deduction, without a bell",
         [] {
             set_field(r.status_single, "x");
             set_field(r.f1040_7, "     40000");
         },
         scha_screens[0],
         2,
         "5000\r",
         15,
         2,
         33,
         6,
         0x07,
         {{2, 2, "ALLOWABLE DEDUCTION for medical"},
          {2, 3, "expense is your actual expense"},
          {2, 4, "less 7 1/2% of your AGI, or"},
          {12, 5, "      2000"},
          {8, 6, PRESS.c_str()}},
         0},
        {"health insurance premiums added to medical",
         [] {
             // The "k" first closes the medical box, which has no bell, so the one bell counted is
             // this box's. It reports 3000 of the 4000 premiums and has no press-any-key line.
             set_field(r.status_single, "x");
             set_field(r.f1040_12, "     20000");
             set_field(r.se_health_premiums, "      4000");
         },
         scha_screens[0],
         2,
         "5000\rk",
         9,
         9,
         53,
         13,
         0x07,
         {{2, 2, "You have self-employed health insurance premiums"},
          {2, 3, "allowable here.  We are adding them to medical"},
          {2, 4, "expenses.  If you have added them here, please"},
          {2, 5, "take them out; else they will be doubled on your"},
          {2, 6, "return. The amount we are adding is the amount not"},
          {2, 7, "allowed as a deduction on the 1040.  The amount is:"},
          {12, 9, "      3000"},
          {2, 10, "This is reflected in the window above and in the "},
          {2, 11, "report and tax return calculations."}},
         1},
        {"allowable job expenses",
         [] {
             // 500 typed in less 2% of 10000 (200) gives the 300 shown. The box is expected at row
             // 2, not the row 1 asked for.
             set_field(r.status_single, "x");
             set_field(r.f1040_7, "     10000");
         },
         // Asked for at row 1: the window manager keeps row 1 for the frame.
         scha_screens[2],
         9,
         "500\r",
         10,
         2,
         38,
         7,
         0x07,
         {{2, 2, "ALLOWABLE DEDUCTION for most job"},
          {2, 3, "expenses is your actual expense "},
          {2, 4, "less 2% of your AGI, or"},
          {15, 5, "       300"},
          {13, 7, PRESS.c_str()}},
         0},
        {"long-term capital gain question",
         [] {
             set_field(r.status_single, "x");
             set_field(r.f1040_7, "     90000");
         },
         form1040_screens[2],
         10,
         "5000\r",
         10,
         14,
         48,
         11,
         0x07,
         {{2, 2, "If this capital gain includes a net long term"},
          {2, 3, "capital gain (held over one year) as calculated"},
          {2, 4, "on your Sch D, it will be taxed at a maximum"},
          {2, 5, "rate of 28%.  For the purpose of making this"},
          {2, 6, "calculation, please indicate if the gain you've"},
          {2, 7, "entered includes a NET LONG TERM CAPITAL GAIN"},
          {2, 8, "by entering a Y here:"}},
         1},
    };
}

// Each case gets a fresh console and an emptied return before its setup, so bells and boxes never
// carry over from the case before.
TEST(EditorBoxes, EveryBoxAtItsPlaceWithItsLinesWhileItWaits) {
    for (const BoxCase& c : box_cases()) {
        SCOPED_TRACE(c.name);
        headless_start();
        clear_return();
        c.setup();
        KeyRun run = run_screen(c.table, c.start_field, c.keys);
        ASSERT_TRUE(run.waiting) << "the box waits for a key";
        expect_box(c.col, c.row, c.width, c.height, c.frame_attr, c.lines);
        EXPECT_EQ(headless_bells(), c.bells);
        EXPECT_TRUE(headless_cursor_visible()) << "the cursor shows in the box";
    }
}

// The first run records the screen with no box. The second types 12a, gets the box on Enter and
// closes it with k. Every row must then match the first run, except that row 3 now shows the typed
// text.
TEST(EditorBoxes, ClosingABoxGivesBackTheScreenItCovered) {
    headless_start();
    clear_return();
    KeyRun run = run_screen(form1040_screens[2], FIRST_INPUT, "");
    ASSERT_TRUE(run.waiting);
    std::vector<std::string> before;
    for (int row = 1; row <= 25; ++row)
        before.push_back(headless_row_text(row));

    headless_start();
    clear_return();
    run = run_screen(form1040_screens[2], FIRST_INPUT, "12a\rk");
    ASSERT_TRUE(run.waiting);
    // substr(0, 67) keeps columns 1 to 67 and substr(70) keeps columns 71 to 80, so only columns
    // 68 to 70 may differ, where "12a" was typed.
    for (int row = 1; row <= 25; ++row)
        EXPECT_EQ(headless_row_text(row),
                  row == 3 ? before[row - 1].substr(0, 67) + "12a" + before[row - 1].substr(70)
                           : before[row - 1])
            << "row " << row;
}

TEST(EditorBoxes, TheCapitalLossFieldIsRepaintedBeforeItsBox) {
    headless_start();
    clear_return();
    set_field(r.status_single, "x");
    KeyRun run = run_screen(form1040_screens[2], 10, "-4000\r");
    ASSERT_TRUE(run.waiting);
    EXPECT_EQ(headless_text(68, 16, 10), "     -4000");
}

TEST(EditorBoxes, TheQuestionLeavesTheCursorAfterItsLastLineAndKeepsTheAnswer) {
    headless_start();
    clear_return();
    set_field(r.status_single, "x");
    set_field(r.f1040_7, "     90000");
    KeyRun run = run_screen(form1040_screens[2], 10, "5000\r");
    ASSERT_TRUE(run.waiting);
    // The last line, "by entering a Y here:", has 21 characters and stands at offset 2 of a box at
    // column 10, so it covers columns 11 to 31 and the cursor waits at 32. Its line offset 8 in a
    // box at row 14 puts it on row 21.
    EXPECT_EQ(headless_cursor_col(), 10 + 1 + 21);
    EXPECT_EQ(headless_cursor_row(), 14 + 7);
    EXPECT_EQ(headless_text(68, 16, 10), "      5000") << "line 13 repainted first";

    // Each answer, Enter included, is kept as the typed character. The Esc after it leaves the
    // screen so the run ends.
    for (char answer : {'Y', 'y', 'n', '\r'}) {
        headless_start();
        clear_return();
        set_field(r.status_single, "x");
        set_field(r.f1040_7, "     90000");
        run = run_screen(form1040_screens[2], 10, std::string("5000\r") + answer + "\x1b");
        ASSERT_FALSE(run.waiting);
        EXPECT_EQ(ltcg_answer, answer);
        EXPECT_EQ(run.result.field, 11) << "Enter moved on to line 14";
    }
}

} // namespace
