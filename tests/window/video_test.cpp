// Display detection and the cursor primitives on the headless console: modes and attributes,
// the logical cursor against the hardware one, scan lines per mode, and `cursor_live`.
#include <gtest/gtest.h>

#include "tests/support/headless.h"
#include "window/console.h"
#include "window/video.h"
#include "window/winmgr.h"

namespace {

// headless_start takes rows, columns and colour. Both displays start with 0x07 as the normal and
// text attribute and 0x70 as reverse. Both also have a live cursor and an output area covering all
// 25 rows and 80 columns.
TEST(VideoDetect, ColourTerminalIsModeThreeMonochromeIsModeSeven) {
    struct {
        bool colour;
        int mode;
    } cases[] = {{true, 3}, {false, 7}};
    for (const auto& c : cases) {
        headless_start(25, 80, c.colour);
        EXPECT_EQ(video.mode, c.mode);
        EXPECT_EQ(video.normal_attr, 0x07);
        EXPECT_EQ(video.reverse_attr, 0x70);
        EXPECT_EQ(video.text_attr, 0x07);
        EXPECT_EQ(video.cursor_live, 1);
        EXPECT_EQ(video.out_top, 1);
        EXPECT_EQ(video.out_bottom, 25);
        EXPECT_EQ(video.out_right, 80);
    }
}

TEST(VideoDetect, SetModeRecordsTheMode) {
    headless_start();
    // Mode 2 is neither detected mode. The test only checks that video.mode records whatever is
    // set.
    video_set_mode(2);
    EXPECT_EQ(video.mode, 2);
}

TEST(Cursor, LogicalPositionKeepsWhatWasGivenWhileTheHardwareStaysInside) {
    headless_start();
    // The interior is 10x3 with its top-left corner at screen column 11, row 6. Window column 1 is
    // therefore screen 11, and window column 10 is screen 20.
    win_open(11, 6, 10, 3, box_single, "", 0x07, 0x07);
    struct {
        int col, row; // asked for
        int screen_col, screen_row;
    } cases[] = {{1, 1, 11, 6}, {0, 0, 11, 6}, {10, 3, 20, 8}, {15, 4, 20, 8}, {-4, 2, 11, 7}};
    for (const auto& c : cases) {
        win_gotoxy(static_cast<int16_t>(c.col), static_cast<int16_t>(c.row));
        EXPECT_EQ(win_table.windows[1].cur_col, c.col);
        EXPECT_EQ(win_table.windows[1].cur_row, c.row);
        EXPECT_EQ(headless_cursor_col(), c.screen_col) << c.col << "," << c.row;
        EXPECT_EQ(headless_cursor_row(), c.screen_row) << c.col << "," << c.row;
    }
    win_gotoxy(4, 2);
    int16_t col, row;
    // cursor_get_pos gives the window-relative position, 4,2, not the screen position 14,7.
    cursor_get_pos(&col, &row);
    EXPECT_EQ(col, 4);
    EXPECT_EQ(row, 2);
}

TEST(Cursor, ShapesGiveTheScanLinesOfTheMode) {
    struct {
        bool colour;
        int16_t lines[3][2];
    } cases[] = {{true, {{16, 0}, {6, 7}, {0, 7}}}, {false, {{16, 0}, {11, 12}, {0, 14}}}};
    for (const auto& c : cases) {
        headless_start(25, 80, c.colour);
        for (int16_t kind = 0; kind < 3; ++kind) {
            cursor_shape(kind);
            int16_t start, end;
            cursor_get_lines(&start, &end);
            EXPECT_EQ(start, c.lines[kind][0]);
            EXPECT_EQ(end, c.lines[kind][1]);
            // The shape is also kept in the current window's record, which here is windows[0], the
            // base screen.
            EXPECT_EQ(win_table.windows[0].cursor_start, c.lines[kind][0]);
            EXPECT_EQ(headless_cursor_visible(), kind != 0);
            EXPECT_EQ(console_cursor_block(start, end), kind == 2);
        }
    }
}

TEST(Cursor, WithCursorLiveOffOnlyTheWindowRecordChanges) {
    headless_start();
    win_gotoxy(3, 3);
    cursor_shape(1);
    video.cursor_live = 0;
    win_gotoxy(40, 20);
    cursor_shape(0);
    EXPECT_EQ(win_table.windows[0].cur_col, 40);
    EXPECT_EQ(win_table.windows[0].cursor_start, 16);
    EXPECT_EQ(headless_cursor_col(), 3);
    EXPECT_EQ(headless_cursor_row(), 3);
    EXPECT_TRUE(headless_cursor_visible());
    video.cursor_live = 1;
}

// The first window gets the block and the second is hidden with shape 0. Selecting the first again
// brings the block back to the hardware scan lines.
TEST(Cursor, EachWindowKeepsItsShapeWhenItComesBackOnTop) {
    headless_start();
    WinHandle first = win_open(5, 5, 10, 3, box_single, "", 0x07, 0x70);
    cursor_shape(2);
    win_open(30, 5, 10, 3, box_single, "", 0x07, 0x70);
    EXPECT_TRUE(headless_cursor_visible()); // a new window starts with the normal cursor
    cursor_shape(0);
    win_select(first);
    int16_t start, end;
    console_get_cursor_lines(&start, &end);
    EXPECT_TRUE(console_cursor_block(start, end));
}

} // namespace
