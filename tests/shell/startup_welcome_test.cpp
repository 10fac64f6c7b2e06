// The welcome box on the headless console: its cells while it waits, and the screen after the
// key that closes it (the whole keystroke is taken, so no scan code reaches the first screen).
#include <gtest/gtest.h>

#include <string>

#include "shell/startup.h"
#include "tests/support/headless.h"
#include "window/keys.h"
#include "window/winmgr.h"

namespace {

TEST(WelcomeBox, WaitsWithThePanelInItsFrame) {
    headless_start();
    // The script runs out while the box waits: the screen is then as the user sees it.
    EXPECT_THROW(show_welcome(), HeadlessKeysExhausted);
    EXPECT_EQ(headless_row_text(1), "\xDA" + std::string(78, '\xC4') + "\xBF");
    EXPECT_EQ(headless_row_text(16), "\xC0" + std::string(78, '\xC4') + "\xD9");
    EXPECT_EQ(headless_text(6, 3, 68), "\xDA" + std::string(66, '\xC4') + "\xBF");
    EXPECT_EQ(headless_text(6, 4, 68),
              "\xB3  Thank you for trying KORVA.  This program will allow you to"
              "     \xB3");
    EXPECT_EQ(headless_text(9, 6, 61),
              "prepare your 1040 federal income tax return for 1991 and will");
    EXPECT_EQ(headless_text(9, 8, 63),
              "print an IRS-approved version of the Schedule A and Schedule B.");
    EXPECT_EQ(headless_text(6, 10, 68), "\xC3" + std::string(66, '\xC4') + "\xB4");
    EXPECT_EQ(headless_text(24, 12, 31), "<< PRESS ANY KEY TO CONTINUE >>");
    EXPECT_EQ(headless_text(6, 13, 68), "\xC0" + std::string(66, '\xC4') + "\xD9");
    for (int row = 1; row <= 16; ++row)
        for (int col = 1; col <= 80; ++col)
            ASSERT_EQ(headless_attr(col, row), 0x07) << col << "," << row;
    EXPECT_EQ(headless_cursor_col(), 74);
    EXPECT_EQ(headless_cursor_row(), 13);
    EXPECT_TRUE(headless_cursor_visible());
}

TEST(WelcomeBox, AnyKeyClosesItAndGivesTheScreenBack) {
    for (const std::string& key : {std::string("x"), ext_key(PCKEY_F1), std::string("\x1b")}) {
        headless_start();
        headless_keys(key + "z");
        show_welcome();
        EXPECT_EQ(headless_keys_left(), 1u) << "the whole keystroke is taken";
        EXPECT_EQ(win_table.open_count, 0);
        for (int row = 1; row <= 25; ++row)
            EXPECT_EQ(headless_row_text(row), std::string(80, ' ')) << row;
    }
}

} // namespace
