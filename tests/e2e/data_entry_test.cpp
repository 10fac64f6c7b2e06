// Data entry end to end: the real program in a terminal, on the income screen (Form 1040 screen
// 2). An amount typed into line 7 comes back right-justified when Enter leaves the field, and a
// text that is not a number brings up its box over the screen and keeps the cursor in the field.
// A large paste is worked through whole, and the keys typed after it act.
#include <gtest/gtest.h>

#include <string>

#include "tests/e2e/harness.h"

namespace {

// Past the welcome box and from Form 1040 screen 0 to the income screen, where the cursor
// waits on line 7 (the input area covers columns 68 to 77 of row 3).
void open_income_screen(Korva& k) {
    ASSERT_TRUE(k.past_welcome());
    k.key("PgDn");
    ASSERT_TRUE(k.wait_text("c DEPENDENTS"));
    k.key("PgDn");
    ASSERT_TRUE(k.wait_text("7   Wages, salaries, tips, etc"));
    ASSERT_TRUE(k.wait_until([&] { return k.cursor_col() == 68 && k.cursor_row() == 3; },
                             "the cursor on line 7"));
}

TEST(DataEntry, AnAmountIsShownRightJustifiedAfterEnter) {
    Korva k;
    open_income_screen(k);
    k.type("30000");
    ASSERT_TRUE(
        k.wait_until([&] { return k.text(68, 3, 10) == "30000     "; }, "the digits as typed"));
    k.key("Enter");
    ASSERT_TRUE(k.wait_until([&] { return k.text(68, 3, 10) == "     30000"; },
                             "the amount right-justified"));
    // The cursor moved on to line 8a; the field keeps the input colours, black on light grey.
    ASSERT_TRUE(k.wait_until([&] { return k.cursor_col() == 68 && k.cursor_row() == 5; },
                             "the cursor on line 8a"));
    for (int col = 68; col <= 77; ++col)
        EXPECT_EQ(k.cell(col, 3).pc_attr(), 0x70) << "column " << col;
    EXPECT_EQ(k.cell(1, 3).pc_attr(), 0x02) << "the label, green on black";
    EXPECT_EQ(k.bells(), 0);
}

TEST(DataEntry, TextThatIsNotANumberShowsItsBoxAndKeepsTheCursorInTheField) {
    Korva k;
    open_income_screen(k);
    k.type("12a");
    k.key("Enter");
    ASSERT_TRUE(k.wait_text("Not a valid number."));
    k.wait_settled();
    // The box asked for at column 10, row 10 with an interior of 20 by 4: its frame in the
    // field's colours, its lines in reverse video.
    EXPECT_EQ(k.text(11, 11, 19), "Not a valid number.");
    EXPECT_EQ(k.text(12, 13, 17), "< PRESS ANY KEY >");
    EXPECT_EQ(k.cell(9, 9).cp437(), 0xDA);
    EXPECT_EQ(k.cell(30, 14).cp437(), 0xD9);
    EXPECT_EQ(k.cell(9, 9).pc_attr(), 0x70);
    EXPECT_EQ(k.cell(11, 11).pc_attr(), 0x70);
    EXPECT_GE(k.bells(), 1);

    k.key("Enter");
    ASSERT_TRUE(k.wait_text_gone("Not a valid number."));
    ASSERT_TRUE(k.wait_until([&] { return k.cursor_col() == 68 && k.cursor_row() == 3; },
                             "the cursor back on line 7"));
    EXPECT_EQ(k.text(68, 3, 10), "12a       ") << "the entry stays as typed";
    EXPECT_EQ(k.text(1, 10, 30), "10  Taxable refunds of state &") << "the screen under the box";
}

// 100 KB pasted into line 7: the field takes its ten characters (each character past them is
// answered with the bell), the screen shows the end of it, and Ctrl-C typed after the paste
// ends the program.
TEST(DataEntry, ALargePasteIsWorkedThroughAndTheKeysAfterItAct) {
    Korva k;
    open_income_screen(k);
    k.paste(std::string(size_t{100} * 1024, '7'));
    ASSERT_TRUE(
        k.wait_until([&] { return k.text(68, 3, 10) == "7777777777"; }, "the field filled"));
    k.key("CtrlC");
    EXPECT_EQ(k.wait_exit(), 130);
    EXPECT_TRUE(k.tty_modes_restored());
}

} // namespace
