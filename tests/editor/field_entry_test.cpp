// Field entry on the headless console: what the user sees in the input area while typing (cells
// and attributes), where the cursor is and what shape it has, the bell, and what is stored.
#include <gtest/gtest.h>

#include <cstring>

#include "editor/field_entry.h"
#include "editor_harness.h"
#include "tests/support/headless.h"
#include "tests/support/returns.h"
#include "window/console.h"
#include "window/keys.h"
#include "window/video.h"

namespace {

// Attribute passed to edit_field for the input area. It is the same value expect_box requires for
// box lines.
constexpr uint8_t INPUT = 0x70;

class FieldEntry : public ::testing::Test {
  protected:
    void SetUp() override {
        // Each test starts on a fresh console, where untouched cells carry 0x07, as the checks
        // beside fields rely on.
        headless_start();
        clear_return();
    }

    // Edits text in a field of width at (col, row), as the editor calls it.
    KeyRunOf<EndKey> edit(char* text, int16_t width, int col, int row, const std::string& keys) {
        // edit_field takes no position and starts wherever the cursor is, so the cursor is placed
        // first.
        win_gotoxy(static_cast<int16_t>(col), static_cast<int16_t>(row));
        // If the keys run out before an ending key, waiting is true and result is the default
        // EndKey.
        return run_on_keys(keys, [&] { return edit_field(text, width, 0, INPUT); });
    }

    // Reads the cursor's start and end lines and asks the console whether that shape is visible
    // and a block. This is how the insert mode shows on screen.
    bool cursor_is_block() {
        int16_t start, end;
        console_get_cursor_lines(&start, &end);
        return console_cursor_visible(start, end) && console_cursor_block(start, end);
    }
};

// Blanks width cells from col in the given attribute without changing video.text_attr. Columns 4
// and 9, just outside, keep the console's 0x07.
TEST_F(FieldEntry, PaintFieldBlanksTheAreaInItsAttributeAndKeepsTextAttr) {
    video.text_attr = 0x1F;
    paint_field(5, 3, 4, 0x4E);
    for (int c = 5; c <= 8; ++c) {
        EXPECT_EQ(headless_char(c, 3), ' ');
        EXPECT_EQ(headless_attr(c, 3), 0x4E);
    }
    EXPECT_EQ(headless_attr(4, 3), 0x07);
    EXPECT_EQ(headless_attr(9, 3), 0x07);
    EXPECT_EQ(video.text_attr, 0x1F);
}

TEST_F(FieldEntry, OvertypingARightJustifiedAmountShowsAndStoresTheMix) {
    char text[11] = "       123";
    video.text_attr = 0x1F;
    // Typing "456" overtypes the first three of the seven leading blanks, giving the mix on screen
    // and in text. edit_field draws in INPUT and restores text_attr 0x1F afterwards.
    KeyRunOf<EndKey> run = edit(text, 10, 69, 3, "456\r");
    ASSERT_FALSE(run.waiting);
    EXPECT_EQ(run.result, EndKey::enter);
    EXPECT_STREQ(text, "456    123");
    EXPECT_EQ(headless_text(69, 3, 10), "456    123");
    for (int c = 69; c <= 78; ++c)
        EXPECT_EQ(headless_attr(c, 3), INPUT);
    EXPECT_EQ(headless_bells(), 0);
    EXPECT_EQ(video.text_attr, 0x1F) << "text_attr is given back";
}

TEST_F(FieldEntry, TheCursorFollowsTheTextAndStartsAtTheField) {
    char text[11] = "abc";
    KeyRunOf<EndKey> run = edit(text, 10, 30, 5, "");
    ASSERT_TRUE(run.waiting);
    EXPECT_EQ(headless_cursor_col(), 30);
    EXPECT_EQ(headless_cursor_row(), 5);
    EXPECT_EQ(headless_text(30, 5, 10), "abc       ") << "painted, then the text written";

    // Each call restarts the field at (30, 5). End puts the cursor after "abc" at 30 + 3 = 33.
    run = edit(text, 10, 30, 5, X(PCKEY_END));
    EXPECT_EQ(headless_cursor_col(), 33);
    run = edit(text, 10, 30, 5, X(PCKEY_RIGHT) + X(PCKEY_RIGHT) + X(PCKEY_LEFT));
    EXPECT_EQ(headless_cursor_col(), 31);
    run = edit(text, 10, 30, 5, X(PCKEY_END) + X(PCKEY_HOME));
    EXPECT_EQ(headless_cursor_col(), 30);
    run = edit(text, 10, 30, 5, "xy");
    EXPECT_EQ(headless_cursor_col(), 32);
}

TEST_F(FieldEntry, TheCharacterBeyondTheWidthRingsTheBell) {
    char text[11] = "";
    // The eleventh character rings the bell once. Column 79, the cell just past the ten-wide field
    // at 69, stays blank.
    KeyRunOf<EndKey> run = edit(text, 10, 69, 3, "12345678901\r");
    EXPECT_EQ(run.result, EndKey::enter);
    EXPECT_STREQ(text, "1234567890");
    EXPECT_EQ(headless_bells(), 1);
    EXPECT_EQ(headless_char(79, 3), ' ') << "nothing is written past the field";
}

TEST_F(FieldEntry, InsertModeShowsABlockCursorAndPushesTheRestRight) {
    char text[11] = "abc";
    // Ins at position 1 pushes "bc" right to give "aXbc", with the cursor after X at 20 + 2 = 22.
    KeyRunOf<EndKey> run = edit(text, 10, 20, 7, X(PCKEY_RIGHT) + X(PCKEY_INS) + "X");
    ASSERT_TRUE(run.waiting);
    EXPECT_TRUE(cursor_is_block());
    EXPECT_EQ(headless_text(20, 7, 5), "aXbc ");
    EXPECT_EQ(headless_cursor_col(), 22);

    std::strcpy(text, "abc");
    run = edit(text, 10, 20, 7, X(PCKEY_INS) + "\r");
    EXPECT_EQ(run.result, EndKey::enter);
    EXPECT_TRUE(headless_cursor_visible());
    EXPECT_FALSE(cursor_is_block()) << "the normal cursor after leaving the field";

    // The next field starts in overtype mode.
    run = edit(text, 10, 20, 7, "Z\r");
    EXPECT_STREQ(text, "Zbc");
}

TEST_F(FieldEntry, DeletingClosesTheGapOnScreen) {
    char text[11] = "abcdef";
    KeyRunOf<EndKey> run =
        edit(text, 10, 10, 2, X(PCKEY_RIGHT) + X(PCKEY_RIGHT) + X(PCKEY_RIGHT) + "\b");
    ASSERT_TRUE(run.waiting);
    EXPECT_EQ(headless_text(10, 2, 10), "abdef     ");
    EXPECT_EQ(headless_cursor_col(), 12);

    std::strcpy(text, "abcdef");
    run = edit(text, 10, 10, 2, X(PCKEY_DEL) + X(PCKEY_DEL) + "\r");
    EXPECT_STREQ(text, "cdef");
    EXPECT_EQ(headless_text(10, 2, 10), "cdef      ");
}

TEST_F(FieldEntry, TheCursorWrapsAtTheRightEdgeAndComesBack) {
    // A 12-wide field at column 69 ends in column 80.
    char text[13] = "";
    // After the twelfth character the cursor sits at column 1 of row 5, past the field's last cell
    // at 80. Left brings it back to column 80 of row 4.
    KeyRunOf<EndKey> run = edit(text, 12, 69, 4, "123456789012");
    ASSERT_TRUE(run.waiting);
    EXPECT_EQ(headless_text(69, 4, 12), "123456789012");
    EXPECT_EQ(headless_cursor_col(), 1);
    EXPECT_EQ(headless_cursor_row(), 5);

    std::memset(text, 0, sizeof text);
    run = edit(text, 12, 69, 4, "123456789012" + X(PCKEY_LEFT));
    EXPECT_EQ(headless_cursor_col(), 80);
    EXPECT_EQ(headless_cursor_row(), 4);

    std::memset(text, 0, sizeof text);
    // A fresh screen, so cells written by the earlier runs cannot hide a stray write on row 5.
    headless_start();
    run = edit(text, 12, 69, 4, "123456789012\b\r");
    EXPECT_STREQ(text, "12345678901");
    EXPECT_EQ(headless_char(80, 4), ' ');
    EXPECT_EQ(headless_char(1, 5), ' ') << "nothing is written on the next row";
    EXPECT_EQ(headless_attr(1, 5), 0x07);
}

TEST_F(FieldEntry, EscStoresTheTextAsTypedAndEveryEndingKeyIsReturned) {
    char text[11] = "";
    // Esc still stores the text, unchecked, as typed.
    KeyRunOf<EndKey> run = edit(text, 10, 5, 5, "12a\x1b");
    EXPECT_EQ(run.result, EndKey::esc);
    EXPECT_STREQ(text, "12a");
    const std::pair<int, EndKey> endings[] = {
        {PCKEY_F1, EndKey::f1},     {PCKEY_F2, EndKey::f2},     {PCKEY_F3, EndKey::f3},
        {PCKEY_F5, EndKey::f5},     {PCKEY_UP, EndKey::up},     {PCKEY_PGUP, EndKey::pgup},
        {PCKEY_DOWN, EndKey::down}, {PCKEY_PGDN, EndKey::pgdn},
    };
    for (auto [code, end] : endings) {
        // F4 (code 62) comes first and must be ignored, so only the second key may end the entry.
        run = edit(text, 10, 5, 5, X(62) + X(code)); // F4 is not a key of the editor
        EXPECT_EQ(run.result, end);
    }
}

} // namespace
