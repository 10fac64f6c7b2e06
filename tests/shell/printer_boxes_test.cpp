// check_printer on the headless console: one status reading, the out-of-paper box and then the
// not-responding box at their places with their texts, each dismissed by one key byte; the cause
// the destination gives on its own line beside the box, which it leaves untouched.
#include <gtest/gtest.h>

#include <string>

#include "shell/printer_boxes.h"
#include "tests/report/recording_printer.h"
#include "tests/support/headless.h"
#include "window/keys.h"
#include "window/video.h"
#include "window/winmgr.h"

namespace {

// A message box of the printer as it must appear: interior at (col, 20), width x 4, a
// single-line frame in the normal attribute around a reverse-video interior, two text lines.
struct BoxLook {
    int col;
    int width;
    std::string first_line;
};

const BoxLook out_of_paper_box = {6, 37, "Printer out of paper. Press any key,"};
const BoxLook not_responding_box = {12, 39, "Printer not responding. Press any key,"};
const std::string second_line = "check printer, and try again";

void expect_box(const BoxLook& box) {
    const int left = box.col - 1, right = box.col + box.width, top = 19, bottom = 24;
    EXPECT_EQ(headless_char(left, top), 0xDA);
    EXPECT_EQ(headless_char(right, top), 0xBF);
    EXPECT_EQ(headless_char(left, bottom), 0xC0);
    EXPECT_EQ(headless_char(right, bottom), 0xD9);
    for (int col = box.col; col < right; ++col) {
        EXPECT_EQ(headless_char(col, top), 0xC4) << col;
        EXPECT_EQ(headless_char(col, bottom), 0xC4) << col;
    }
    for (int row = 20; row <= 23; ++row) {
        EXPECT_EQ(headless_char(left, row), 0xB3) << row;
        EXPECT_EQ(headless_char(right, row), 0xB3) << row;
        EXPECT_EQ(headless_attr(left, row), 0x07) << row;
        for (int col = box.col; col < right; ++col)
            EXPECT_EQ(headless_attr(col, row), 0x70) << col << "," << row;
    }
    EXPECT_EQ(headless_attr(left, top), 0x07);
    EXPECT_EQ(headless_text(box.col, 20, box.width), std::string(box.width, ' '));
    EXPECT_EQ(headless_text(box.col, 21, box.width),
              " " + box.first_line + std::string(box.width - 1 - box.first_line.size(), ' '));
    EXPECT_EQ(headless_text(box.col, 22, box.width),
              " " + second_line + std::string(box.width - 1 - second_line.size(), ' '));
    EXPECT_EQ(headless_text(box.col, 23, box.width), std::string(box.width, ' '));
    // The cursor waits visibly just after the text of the last line.
    EXPECT_TRUE(headless_cursor_visible());
    EXPECT_EQ(headless_cursor_col(), box.col + 1 + static_cast<int>(second_line.size()));
    EXPECT_EQ(headless_cursor_row(), 22);
}

// What lies under the boxes before the test, to see it come back.
const std::string backdrop = "RETURN SCREEN ROW";

class PrinterBoxes : public testing::Test {
  protected:
    void SetUp() override {
        headless_start();
        for (int16_t row = 18; row <= 25; ++row)
            put_text_at(1, row, (backdrop + std::string(80 - backdrop.size(), '.')).c_str());
        recording_printer::install();
    }
    void TearDown() override { recording_printer::uninstall(); }

    // Runs check_printer until it answers, or until the keys run out while a box waits.
    int ready_or_waiting() {
        try {
            return check_printer() ? 1 : 0;
        } catch (const HeadlessKeysExhausted&) {
            return -1;
        }
    }

    void expect_backdrop() {
        for (int row = 18; row <= 25; ++row)
            EXPECT_EQ(headless_text(1, row, 80), backdrop + std::string(80 - backdrop.size(), '.'))
                << row;
    }
};

TEST_F(PrinterBoxes, ReadyStatusesShowNoBox) {
    for (uint8_t status : {0x90, 0x01, 0x00, 0xD7}) {
        recording_printer::status_byte = status;
        EXPECT_TRUE(check_printer()) << std::hex << int(status);
        expect_backdrop();
    }
    EXPECT_EQ(recording_printer::status_reads, 4);
}

TEST_F(PrinterBoxes, OutOfPaperAndErrorShowBothBoxesInTurn) {
    recording_printer::status_byte = 0x28;
    EXPECT_EQ(ready_or_waiting(), -1);
    expect_box(out_of_paper_box);

    headless_start();
    for (int16_t row = 18; row <= 25; ++row)
        put_text_at(1, row, (backdrop + std::string(80 - backdrop.size(), '.')).c_str());
    headless_keys("a");
    EXPECT_EQ(ready_or_waiting(), -1);
    expect_box(not_responding_box);
    // The first box is gone: the backdrop shows where it stood and the second does not reach.
    EXPECT_EQ(headless_text(1, 21, 10), "RETURN SCR");
    EXPECT_EQ(headless_attr(6, 21), 0x07);
}

TEST_F(PrinterBoxes, EachBoxTakesOneKeyThenTheScreenComesBack) {
    recording_printer::status_byte = 0x28;
    headless_keys("ab");
    EXPECT_FALSE(check_printer());
    EXPECT_EQ(headless_keys_left(), 0u);
    EXPECT_EQ(recording_printer::status_reads, 1) << "one status reading for both tests";
    expect_backdrop();
    EXPECT_TRUE(headless_cursor_visible());
}

TEST_F(PrinterBoxes, SingleBitShowsItsOwnBoxOnly) {
    recording_printer::status_byte = 0x20;
    EXPECT_EQ(ready_or_waiting(), -1);
    expect_box(out_of_paper_box);

    headless_start();
    recording_printer::status_byte = 0x08;
    EXPECT_EQ(ready_or_waiting(), -1);
    expect_box(not_responding_box);
}

// A function key is taken whole: with both bits set, F1 closes the first box and F2 the second,
// and nothing is left over for the field the user returns to.
TEST_F(PrinterBoxes, FunctionKeysAreTakenWhole) {
    recording_printer::status_byte = 0x28;
    headless_keys(ext_key(PCKEY_F1) + ext_key(PCKEY_F2));
    EXPECT_FALSE(check_printer());
    EXPECT_EQ(headless_keys_left(), 0u);
    char key = 1, ext = 0;
    EXPECT_THROW(read_key(&key, &ext), HeadlessKeysExhausted);
}

// The cause goes on the row under the box, across the screen in reverse video; the box's cells
// are those of the box without a cause, and the row comes back with the key.
TEST_F(PrinterBoxes, CauseStandsOnItsOwnLineUnderTheBox) {
    recording_printer::status_byte = 0x08;
    recording_printer::cause = "/srv/korva.prn: Permission denied";
    EXPECT_EQ(ready_or_waiting(), -1);
    expect_box(not_responding_box);
    EXPECT_EQ(headless_row_text(25), " /srv/korva.prn: Permission denied" + std::string(46, ' '));
    for (int col = 1; col <= 80; ++col)
        EXPECT_EQ(headless_attr(col, 25), 0x70) << col;
    EXPECT_EQ(headless_text(1, 18, backdrop.size()), backdrop);

    SetUp();
    recording_printer::status_byte = 0x08;
    recording_printer::cause = "/srv/korva.prn: Permission denied";
    headless_keys("a");
    EXPECT_FALSE(check_printer());
    expect_backdrop();
}

// A cause longer than the line loses the start of the destination's name, never the reason; on a
// screen too short for a row under the box, the line goes above it.
TEST_F(PrinterBoxes, LongCauseKeepsItsReasonAndShortScreensShowItAbove) {
    recording_printer::status_byte = 0x08;
    recording_printer::cause = "/" + std::string(100, 'd') + "/korva.prn: No space left on device";
    EXPECT_EQ(ready_or_waiting(), -1);
    EXPECT_EQ(headless_row_text(25),
              " ..." + recording_printer::cause.substr(recording_printer::cause.size() - 75) + " ");

    headless_start(24, 80);
    recording_printer::cause = "|lp: ended with status 1";
    EXPECT_EQ(ready_or_waiting(), -1);
    EXPECT_EQ(headless_text(1, 18, 26), " |lp: ended with status 1 ");
    EXPECT_EQ(headless_char(11, 19), 0xDA);
    EXPECT_EQ(headless_text(13, 21, 38), "Printer not responding. Press any key,");
}

} // namespace
