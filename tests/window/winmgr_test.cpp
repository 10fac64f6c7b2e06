// The window manager on the headless console, checked cell by cell: where windows land after
// clamping, handle reuse, writes into covered windows, exact rebuild after closing, wrap and
// scroll at the edges, and the guards of the window table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/case_name.h"
#include "tests/support/headless.h"
#include "window/video.h"
#include "window/winmgr.h"

namespace {

// Takes a snapshot of every cell as a character byte then an attribute byte, row by row over
// video.rows by video.cols. Two snapshots compare equal only when every cell matches.
std::vector<uint8_t> screen_cells() {
    std::vector<uint8_t> cells;
    for (int r = 1; r <= video.rows; ++r)
        for (int c = 1; c <= video.cols; ++c) {
            cells.push_back(headless_char(c, r));
            cells.push_back(headless_attr(c, r));
        }
    return cells;
}

// Where the frame of a framed window is, read from the screen.
struct Box {
    // 1-based screen columns and rows of the frame's corners, one cell outside the interior on
    // each side.
    int left, top, right, bottom;
};

// Checks the corner bytes, the horizontal byte along the top and bottom, and the vertical byte
// down both sides. The attribute is checked only at the top-left and bottom-right corners.
void expect_frame(Box b, uint8_t attr) {
    EXPECT_EQ(headless_char(b.left, b.top), 0xDA);
    EXPECT_EQ(headless_char(b.right, b.top), 0xBF);
    EXPECT_EQ(headless_char(b.left, b.bottom), 0xC0);
    EXPECT_EQ(headless_char(b.right, b.bottom), 0xD9);
    for (int c = b.left + 1; c < b.right; ++c) {
        EXPECT_EQ(headless_char(c, b.top), 0xC4) << "top, column " << c;
        EXPECT_EQ(headless_char(c, b.bottom), 0xC4) << "bottom, column " << c;
    }
    for (int r = b.top + 1; r < b.bottom; ++r) {
        EXPECT_EQ(headless_char(b.left, r), 0xB3) << "left, row " << r;
        EXPECT_EQ(headless_char(b.right, r), 0xB3) << "right, row " << r;
    }
    EXPECT_EQ(headless_attr(b.left, b.top), attr);
    EXPECT_EQ(headless_attr(b.right, b.bottom), attr);
}

// One clamping case: the position and interior size passed to win_open, then the expected interior
// edges in 1-based screen coordinates.
struct Geometry {
    const char* name;
    bool framed;
    int col, row, width, height;
    int top, bottom, left, right; // interior after clamping
};

class WindowGeometry : public testing::TestWithParam<Geometry> {};

TEST_P(WindowGeometry, LandsOnTheScreenAsClamped) {
    const Geometry& g = GetParam();
    headless_start();
    // An empty frame string opens an unframed window. Every case expects handle 1, the first above
    // window 0, which is the base screen.
    WinHandle h = win_open(static_cast<int16_t>(g.col), static_cast<int16_t>(g.row),
                           static_cast<int16_t>(g.width), static_cast<int16_t>(g.height),
                           g.framed ? box_single : "", "", 0x07, 0x1E);
    ASSERT_EQ(h, 1);
    const Window& w = win_table.windows[h];
    EXPECT_EQ(w.top, g.top);
    EXPECT_EQ(w.bottom, g.bottom);
    EXPECT_EQ(w.left, g.left);
    EXPECT_EQ(w.right, g.right);
    // The interior is blank in the text attribute, the cell around it untouched or frame.
    EXPECT_EQ(headless_char(g.left, g.top), ' ');
    EXPECT_EQ(headless_attr(g.left, g.top), 0x1E);
    EXPECT_EQ(headless_attr(g.right, g.bottom), 0x1E);
    // A framed window's frame lies one cell outside the interior, in the frame attribute 0x07.
    // When unframed, the cell left of the interior keeps the base screen's 0x07, unless the
    // interior already starts at column 1.
    if (g.framed) {
        expect_frame({g.left - 1, g.top - 1, g.right + 1, g.bottom + 1}, 0x07);
    } else if (g.left > 1) {
        EXPECT_EQ(headless_attr(g.left - 1, g.top), 0x07);
    }
}

// FramedRightFrameInColumn79MovesRight asks for width 77 at column 2, which would put the right
// frame in column 79; the interior moves to 3..79. FramedPastBottomMovedUp asks for row 30, height
// 5, and ends on rows 20..24 with the bottom frame on row 25. Width 200 unframed becomes 1..80.
// Width 0 and height -3 become one cell at 5,5.
INSTANTIATE_TEST_SUITE_P(
    Clamping, WindowGeometry,
    testing::Values(Geometry{"FramedFullScreen", true, 2, 2, 78, 23, 2, 24, 2, 79},
                    Geometry{"FramedStatusRowNarrowed", true, 2, 24, 79, 1, 24, 24, 2, 79},
                    Geometry{"UnframedTopRow", false, 1, 1, 80, 1, 1, 1, 1, 80},
                    Geometry{"FramedRightFrameInColumn79MovesRight", true, 2, 2, 77, 3, 2, 4, 3,
                             79},
                    Geometry{"FramedOneColumnFurtherLeftStays", true, 1 + 0, 5, 70, 3, 5, 7, 2, 71},
                    Geometry{"FramedAtColsMinusWidthMinus2Stays", true, 8, 5, 70, 3, 5, 7, 8, 77},
                    Geometry{"FramedLeftOfScreenMovedIn", true, -5, -5, 10, 3, 2, 4, 2, 11},
                    Geometry{"FramedPastBottomMovedUp", true, 10, 30, 10, 5, 20, 24, 10, 19},
                    Geometry{"FramedTooTallShrunk", true, 10, 2, 10, 40, 2, 24, 10, 19},
                    Geometry{"UnframedPastRightMovedLeft", false, 75, 3, 10, 2, 3, 4, 71, 80},
                    Geometry{"UnframedTooWideShrunk", false, 5, 3, 200, 2, 3, 4, 1, 80},
                    Geometry{"UnframedPastBottomMovedUp", false, 5, 25, 10, 3, 23, 25, 5, 14},
                    Geometry{"EmptyInteriorGetsOneCell", false, 5, 5, 0, -3, 5, 5, 5, 5}),
    CaseName());

TEST(WindowManager, FramedWindowAtColumnTwoRowTwoGivesHandleOneOverTheWholeScreen) {
    headless_start();
    // A 78x23 interior at 2,2 puts the frame exactly on the screen border, 1..80 by 1..25. The
    // cursor goes to the interior's top-left cell.
    EXPECT_EQ(win_open(2, 2, 78, 23, box_single, "", 0x07, 0x70), 1);
    expect_frame({1, 1, 80, 25}, 0x07);
    EXPECT_EQ(headless_cursor_col(), 2);
    EXPECT_EQ(headless_cursor_row(), 2);
    EXPECT_TRUE(headless_cursor_visible());
}

TEST(WindowManager, TitleSitsOnTheTopLineAfterTheCorner) {
    headless_start();
    win_open(10, 5, 20, 3, box_single, "Help", 0x07, 0x70);
    // The title starts right after the top-left corner. In a 3-wide window "Too long" does not fit
    // and is left out entirely, not shortened.
    EXPECT_EQ(headless_text(9, 4, 7), "\xDAHelp\xC4\xC4");
    win_open(10, 12, 3, 3, box_single, "Too long", 0x07, 0x70);
    EXPECT_EQ(headless_text(9, 11, 5), "\xDA\xC4\xC4\xC4\xBF");
}

// The lowest free handle is given out first. After handle 2 of 1..3 is closed, open_count is 2 and
// the next open gets 2 back while 3 is still in use.
TEST(WindowManager, ClosedHandlesAreGivenOutAgainFirst) {
    headless_start();
    EXPECT_EQ(win_open(5, 5, 10, 3, box_single, "", 7, 7), 1);
    win_close(1);
    EXPECT_EQ(win_open(5, 5, 10, 3, box_single, "", 7, 7), 1);
    EXPECT_EQ(win_open(6, 6, 10, 3, box_single, "", 7, 7), 2);
    EXPECT_EQ(win_open(7, 7, 10, 3, box_single, "", 7, 7), 3);
    win_close(2);
    EXPECT_EQ(win_table.open_count, 2);
    EXPECT_EQ(win_table.win_stack[3], 2);
    EXPECT_EQ(win_open(8, 8, 10, 3, box_single, "", 7, 7), 2);
}

TEST(WindowManager, RaisingMovesTheHandleToTheTopOfTheStack) {
    headless_start();
    for (int i = 0; i < 3; ++i)
        win_open(5, 5, 10, 3, box_single, "", 7, 7);
    // Raising handle 1 takes it out of 0,1,2,3 and puts it on top, giving 0,2,3,1. The top window
    // holds no saved image, while covered window 3 holds one.
    win_select(1);
    const int16_t expected[] = {0, 2, 3, 1, 4, 5};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(win_table.win_stack[i], expected[i]) << i;
    EXPECT_EQ(win_table.cur_window, 1);
    EXPECT_EQ(win_table.windows[1].image, nullptr);
    EXPECT_NE(win_table.windows[3].image, nullptr);
}

TEST(WindowManager, WritingIntoACoveredWindowShowsOnlyWhenItIsRaised) {
    headless_start();
    WinHandle below = win_open(5, 5, 20, 3, box_single, "", 0x07, 0x1F);
    WinHandle above = win_open(10, 6, 20, 3, box_single, "", 0x07, 0x70);
    std::vector<uint8_t> before = screen_cells();
    // The window is covered, so the write changes no screen cell and the window above stays
    // current. The text appears only once the window is selected.
    win_puts(below, 1, 2, "covered text");
    EXPECT_EQ(screen_cells(), before);
    EXPECT_EQ(win_table.cur_window, above);
    win_select(below);
    EXPECT_EQ(headless_text(5, 6, 12), "covered text");
    // Text output always uses the global text attribute, here the last window's.
    EXPECT_EQ(headless_attr(5, 6), 0x70);
    EXPECT_EQ(headless_attr(5, 5), 0x1F);
    expect_frame({4, 4, 25, 8}, 0x07);
}

TEST(WindowManager, SelectAndCloseIgnoreWindowZeroFreeAndUnknownHandles) {
    headless_start();
    win_open(5, 5, 20, 3, box_single, "", 0x07, 0x70);
    win_puts(1, 1, 1, "top");
    std::vector<uint8_t> before = screen_cells();
    // Handle 0 is the base screen, 1 the one open window, and the rest are never-opened or
    // out-of-range handles. Handle 1 is only selected, since closing it would change the screen.
    for (WinHandle h : {0, 1, 2, 20, -1, 21, 999}) {
        win_select(h);
        if (h != 1)
            win_close(h);
    }
    EXPECT_EQ(screen_cells(), before);
    EXPECT_EQ(win_table.open_count, 1);
    EXPECT_EQ(win_table.cur_window, 1);
}

// Three overlapping windows with text; closing one must give exactly the screen that the other
// two give when opened and written without it.
void open_overlapping(const std::vector<int>& which) {
    // Each interior is 20x4. The windows start five columns and two rows apart, so each overlaps
    // the next: columns 3..22, 8..27 and 13..32 on rows 3..6, 5..8 and 7..10.
    struct Opening {
        int col, row;
        uint8_t attr;
        const char* text;
    };
    const Opening openings[] = {
        {3, 3, 0x1F, "first window"}, {8, 5, 0x2E, "second window"}, {13, 7, 0x4F, "third window"}};
    // Which lists indices into openings, in the order they are opened. On a fresh start handles
    // come out 1, 2, 3 in that order.
    for (int i : which) {
        const Opening& s = openings[i];
        WinHandle h = win_open(static_cast<int16_t>(s.col), static_cast<int16_t>(s.row), 20, 4,
                               box_single, "", 0x07, s.attr);
        win_puts(h, 2, 2, s.text);
    }
}

class CloseRebuild : public testing::TestWithParam<int> {};

// The reference screen has only the other two windows over the same base text. The second screen
// opens all three and closes one. The two must match cell for cell, whether the closed window was
// at the bottom, middle or top.
TEST_P(CloseRebuild, ScreenEqualsTheRemainingWindowsPaintedBottomToTop) {
    int closed = GetParam();
    std::vector<int> rest;
    for (int i = 0; i < 3; ++i)
        if (i != closed)
            rest.push_back(i);

    headless_start();
    // Base text goes into window 0 before any window opens, so the boxes cover part of it and
    // closing must bring those cells back.
    put_text_at(1, 1, "base window text that the boxes partly cover ..........................");
    put_text_at(1, 8, "more base text under the boxes .......................................");
    open_overlapping(rest);
    std::vector<uint8_t> expected = screen_cells();

    // headless_start again resets the screen and the window table, so the second build starts from
    // the same state as the first.
    headless_start();
    put_text_at(1, 1, "base window text that the boxes partly cover ..........................");
    put_text_at(1, 8, "more base text under the boxes .......................................");
    open_overlapping({0, 1, 2});
    // On a fresh start opening i gets handle i + 1.
    win_close(static_cast<WinHandle>(closed + 1));
    EXPECT_EQ(screen_cells(), expected);
    EXPECT_EQ(win_table.open_count, 2);
}

INSTANTIATE_TEST_SUITE_P(EachWindow, CloseRebuild, testing::Values(0, 1, 2));

TEST(WindowManager, ClosingEveryWindowGivesBackTheBaseScreenAndCursor) {
    headless_start();
    put_text_at(1, 1, "base");
    win_gotoxy(7, 9);
    std::vector<uint8_t> base = screen_cells();
    open_overlapping({0, 1, 2});
    // Selecting 2 makes the stack 0,1,3,2. The closes then take 3 and 1 while they are covered,
    // and 2 last. The base cells, the base cursor at 7,9 and an empty window-0 image must still
    // come back.
    win_select(2);
    win_close(3);
    win_close(1);
    win_close(2);
    EXPECT_EQ(screen_cells(), base);
    EXPECT_EQ(win_table.open_count, 0);
    EXPECT_EQ(win_table.cur_window, 0);
    EXPECT_EQ(win_table.windows[0].image, nullptr);
    EXPECT_EQ(headless_cursor_col(), 7);
    EXPECT_EQ(headless_cursor_row(), 9);
}

// WIN_MAX windows take handles 1 to WIN_MAX in order. One more gets -1, draws nothing, and leaves
// open_count and the current window unchanged.
TEST(WindowManager, TheTwentyFirstWindowIsRefusedAndTheScreenStays) {
    headless_start();
    for (int i = 1; i <= WIN_MAX; ++i)
        ASSERT_EQ(win_open(static_cast<int16_t>(i), static_cast<int16_t>(i), 10, 2, box_single, "",
                           0x07, 0x70),
                  i);
    std::vector<uint8_t> before = screen_cells();
    EXPECT_EQ(win_open(40, 10, 10, 2, box_single, "", 0x07, 0x70), -1);
    EXPECT_EQ(screen_cells(), before);
    EXPECT_EQ(win_table.open_count, WIN_MAX);
    EXPECT_EQ(win_table.cur_window, WIN_MAX);
}

TEST(WindowManager, TableGuardEndsWithStatusOneAfterClearing) {
    headless_start();
    win_open(5, 5, 10, 2, box_single, "", 0x07, 0x70);
    put_text_at(1, 1, "xx");
    // Pushing open_count past WIN_MAX makes win_save_top take its guard. The ending reaches the
    // test as a HeadlessExit that carries the status.
    win_table.open_count = WIN_MAX + 1;
    try {
        win_save_top();
        FAIL() << "the guard did not end the program";
    } catch (const HeadlessExit& e) {
        EXPECT_EQ(e.status, 1);
    }
    win_table.open_count = 1;
    // The "xx" written at window 1,1 sat at screen 5,5. It is blank after the guard, so the screen
    // was cleared before the exit.
    EXPECT_EQ(headless_text(5, 5, 2), "  ");
}

TEST(WindowManager, ClearBlanksInTheWindowAttributeAndHomesTheCursor) {
    headless_start();
    win_open(10, 5, 10, 3, box_single, "", 0x07, 0x1E);
    // The text attribute is set to 0x4F so the written text differs from the window. win_clear
    // must still blank in the window's own 0x1E.
    video.text_attr = 0x4F;
    put_text_at(1, 1, "abcdefghij");
    put_text_at(1, 3, "klm");
    // The clear covers interior columns 10..19 on rows 5..7 and homes the cursor to 10,5. The
    // frame in column 9 is untouched.
    win_clear();
    for (int r = 5; r <= 7; ++r)
        for (int c = 10; c <= 19; ++c) {
            EXPECT_EQ(headless_char(c, r), ' ');
            EXPECT_EQ(headless_attr(c, r), 0x1E);
        }
    EXPECT_EQ(headless_cursor_col(), 10);
    EXPECT_EQ(headless_cursor_row(), 5);
    EXPECT_EQ(headless_char(9, 5), 0xB3);
}

// A 10x3 interior at screen column 11, row 6, framed, for the wrap and scroll cases.
void open_small_window() {
    headless_start();
    win_open(11, 6, 10, 3, box_single, "", 0x07, 0x07);
}

TEST(TextOutput, WrapsAtTheRightEdgeAndScrollsAtTheBottom) {
    open_small_window();
    // The window has three rows, so the wrapped write further down scrolls "line one" out of the
    // top.
    put_text_at(1, 1, "line one");
    put_text_at(1, 2, "line two");
    put_text_at(6, 3, "0123456789"); // 5 cells fit, the rest continues on a new last row
    EXPECT_EQ(headless_text(11, 6, 10), "line two  ");
    EXPECT_EQ(headless_text(11, 7, 10), "     01234");
    EXPECT_EQ(headless_text(11, 8, 10), "56789     ");
    // The frame does not move.
    EXPECT_EQ(headless_text(10, 5, 12), "\xDA\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xBF");
    EXPECT_EQ(headless_char(10, 8), 0xB3);
    // Output continues right after the text.
    put_text_here("!");
    EXPECT_EQ(headless_text(11, 8, 10), "56789!    ");
}

struct EdgeCase {
    const char* name;
    int col, row;
    const char* text;
    int end_col, end_row;
};

class PositionAfterText : public testing::TestWithParam<EdgeCase> {};

// put_text moves col and row in place to where the next output goes, in window coordinates.
TEST_P(PositionAfterText, IsWhereTheNextOutputGoes) {
    const EdgeCase& e = GetParam();
    open_small_window();
    int16_t col = static_cast<int16_t>(e.col), row = static_cast<int16_t>(e.row);
    put_text(&col, &row, e.text);
    EXPECT_EQ(col, e.end_col);
    EXPECT_EQ(row, e.end_row);
}

// Ten characters from 1,2 fill the row and end at 1,3. On the last row the same write ends at
// 11,3, and nothing scrolls yet. Twelve from 3,3 fill 8 cells, scroll, and put 4 on the new last
// row, ending at 5,3. Row 4, one past the last, ends on row 3. Column 15 writes 'a' in column 10
// and wraps 'b' to 1,2.
INSTANTIATE_TEST_SUITE_P(
    Edges, PositionAfterText,
    testing::Values(EdgeCase{"WithinARow", 2, 1, "abc", 5, 1},
                    EdgeCase{"UpToTheEdgeAboveTheLastRow", 1, 2, "0123456789", 1, 3},
                    EdgeCase{"UpToTheEdgeOnTheLastRow", 1, 3, "0123456789", 11, 3},
                    EdgeCase{"WrappedOnce", 5, 1, "0123456789", 5, 2},
                    EdgeCase{"WrappedWithScroll", 3, 3, "0123456789ab", 5, 3},
                    EdgeCase{"PendingScrollRow", 1, 4, "abc", 4, 3},
                    EdgeCase{"ColumnPastTheEdgeWritesInTheLastColumn", 15, 1, "ab", 2, 2},
                    EdgeCase{"EmptyText", 4, 2, "", 4, 2}),
    CaseName());

TEST(TextOutput, AfterFillingTheLastRowTheNextWriteStartsInTheLastColumn) {
    open_small_window();
    // This leaves the position at 11,3. The next write neither scrolls nor wraps; it overwrites
    // the '9' in column 10.
    put_text_at(1, 3, "0123456789");
    put_text_here("X");
    EXPECT_EQ(headless_text(11, 8, 10), "012345678X");
}

TEST(TextOutput, ControlBytesAreWrittenAsGlyphsWithTheTextAttribute) {
    headless_start();
    video.text_attr = 0xE0;
    // Bytes such as 0x0A and 0x0D are stored like any other character and do not move the cursor.
    // The cursor ends at column 8 after 7 cells.
    put_text_at(1, 1, "\x01\x03\x07\x0A\x0D\x1B\xFF");
    EXPECT_EQ(headless_text(1, 1, 7), "\x01\x03\x07\x0A\x0D\x1B\xFF");
    for (int c = 1; c <= 7; ++c)
        EXPECT_EQ(headless_attr(c, 1), 0xE0);
    EXPECT_EQ(headless_cursor_col(), 8);
}

TEST(TextOutput, ScrollUpMovesRowsAndBlanksWithTheWindowAttribute) {
    open_small_window();
    put_text_at(1, 1, "aaa");
    put_text_at(1, 2, "bbb");
    put_text_at(1, 3, "ccc");
    // The attribute is changed just before scrolling, to show that the blank rows take the
    // window's attribute at scroll time. Scrolling by 2 moves row 3 to row 1. A count of 0 changes
    // nothing, and 7, more than the 3 rows, blanks them all.
    win_table.windows[1].attr = 0x5A;
    win_scroll_up(2);
    EXPECT_EQ(headless_text(11, 6, 3), "ccc");
    EXPECT_EQ(headless_text(11, 7, 3), "   ");
    EXPECT_EQ(headless_attr(11, 8), 0x5A);
    win_scroll_up(0);
    EXPECT_EQ(headless_text(11, 6, 3), "ccc");
    win_scroll_up(7);
    EXPECT_EQ(headless_text(11, 6, 3), "   ");
    EXPECT_EQ(headless_attr(11, 6), 0x5A);
}

TEST(TextOutput, TextLongerThanTheScreenWidthWrapsOnTheFullScreen) {
    // 300 characters on an 80-column screen fill rows 1..3 with 240 and put 60 on row 4. The
    // cursor ends at 61,4.
    headless_start(25, 80);
    std::string long_text(300, 'x');
    put_text_at(1, 1, long_text.c_str());
    EXPECT_EQ(headless_row_text(3), std::string(80, 'x'));
    EXPECT_EQ(headless_text(1, 4, 61), std::string(60, 'x') + " ");
    EXPECT_EQ(headless_cursor_col(), 61);
    EXPECT_EQ(headless_cursor_row(), 4);
}

TEST(Redirect, DrawsIntoTheImageAndPutsEverythingBack) {
    headless_start();
    WinHandle h = win_open(5, 5, 10, 2, box_single, "", 0x07, 0x70);
    win_open(30, 10, 10, 2, "", "", 0x07, 0x70);
    // Video and video_mem are copied so the checks below can show that drawing into a covered
    // window leaves the shared display state as it was.
    VideoState saved = video;
    uint8_t* saved_mem = video_mem;
    win_puts(h, 3, 2, "hi");
    EXPECT_EQ(video_mem, saved_mem);
    EXPECT_EQ(video.rows, saved.rows);
    EXPECT_EQ(video.cols, saved.cols);
    EXPECT_EQ(video.out_left, saved.out_left);
    EXPECT_EQ(video.cursor_live, 1);
    EXPECT_EQ(win_table.cur_window, 2);
    // In the image: 12 cells a row (frame included); row 3 is interior row 2.
    const uint8_t* image = win_table.windows[h].image;
    EXPECT_EQ(image[(2 * 12 + 3) * 2], 'h');
    EXPECT_EQ(image[(2 * 12 + 4) * 2], 'i');
    EXPECT_EQ(win_table.windows[h].cur_col, 5);
    EXPECT_EQ(win_table.windows[h].cur_row, 2);
}

} // namespace
