// The print command on the headless console with a scripted printer: recompute, one status
// reading, the "P R I N T I N G" box while the documents go out, and the answer whether the run
// was printed whole (the navigator then restarts the screen or keeps the field: see
// navigator_test.cpp).
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "calc/amount.h"
#include "data/screens.h"
#include "data/tax_return.h"
#include "shell/print_command.h"
#include "tests/report/recording_printer.h"
#include "tests/support/headless.h"
#include "tests/support/returns.h"
#include "window/keys.h"

namespace {

// Whether the printing box stands at its place: frame at columns 19 and 37, rows 9 and 13 in the
// normal attribute, the text in reverse video at column 21 of row 11.
bool printing_box_shown() {
    return headless_char(19, 9) == 0xDA && headless_char(37, 9) == 0xBF &&
           headless_char(19, 13) == 0xC0 && headless_char(37, 13) == 0xD9 &&
           headless_attr(19, 9) == 0x07 && headless_attr(19, 11) == 0x07 &&
           headless_text(20, 11, 17) == " P R I N T I N G " && headless_attr(20, 10) == 0x70 &&
           headless_attr(36, 12) == 0x70 && headless_attr(21, 11) == 0x70;
}

class PrintCommand : public testing::Test {
  protected:
    void SetUp() override {
        headless_start();
        clear_return();
        recording_printer::install();
        recording_printer::on_write = [this] {
            if (writes++ == 0)
                box_during_run = printing_box_shown();
        };
    }
    void TearDown() override { recording_printer::uninstall(); }

    // Runs the command until a box waits for a key.
    void run_until_box_waits() { EXPECT_THROW(print_command(), HeadlessKeysExhausted); }

    int writes = 0;
    bool box_during_run = false;
};

TEST_F(PrintCommand, ReadyPrinterPrintsEveryDocumentUnderTheBox) {
    EXPECT_TRUE(print_command());
    EXPECT_EQ(recording_printer::status_reads, 1);
    EXPECT_EQ(recording_printer::runs, 1);
    EXPECT_TRUE(box_during_run);
    size_t lines = 0;
    for (char c : recording_printer::bytes)
        lines += c == '\n';
    EXPECT_EQ(lines, 132u + 62u);
    EXPECT_FALSE(printing_box_shown());
}

// The amount typed last is printed: the return is recomputed before the run.
TEST_F(PrintCommand, RecomputesBeforePrinting) {
    set_field(tax_return.status_single, "X");
    set_field(tax_return.f1040_7, "     30000");
    EXPECT_TRUE(print_command());
    const std::string total_income =
        "23  Add far right column lines 7-22. Your total income.......... 23.      30000\n";
    EXPECT_NE(recording_printer::bytes.find(total_income), std::string::npos);
}

TEST_F(PrintCommand, PrinterNotReadyPrintsNothingAndKeepsTheField) {
    for (uint8_t status : {0x08, 0x20}) {
        headless_start();
        recording_printer::install();
        recording_printer::status_byte = status;
        headless_keys(" ");
        EXPECT_FALSE(print_command());
        EXPECT_EQ(recording_printer::runs, 0);
        EXPECT_EQ(recording_printer::bytes, "");
    }
}

// A destination that fails during the run: after the run (the printing box closed) the
// not-responding box, once; the run counts as not printed, as when the printer was not ready.
TEST_F(PrintCommand, FailureDuringTheRunIsReportedAfterIt) {
    recording_printer::fail_run = true;
    run_until_box_waits(); // waits in the not-responding box
    EXPECT_EQ(recording_printer::runs, 1);
    EXPECT_TRUE(box_during_run);
    EXPECT_FALSE(printing_box_shown());
    EXPECT_EQ(headless_text(13, 21, 38), "Printer not responding. Press any key,");
    EXPECT_EQ(headless_text(13, 22, 28), "check printer, and try again");

    headless_start();
    recording_printer::install();
    recording_printer::fail_run = true;
    headless_keys(" ");
    EXPECT_FALSE(print_command());
    EXPECT_EQ(recording_printer::runs, 1) << "the run is not repeated";
    EXPECT_NE(headless_text(13, 21, 38), "Printer not responding. Press any key,");
}

// A run the destination does not take waits under the printing box with the keys still read:
// other keys are passed over, Esc or Ctrl-C gives the run up (Ctrl-C does not end the program
// here) and the cancelled box says so, with the destination's cause under it.
TEST_F(PrintCommand, EscOrCtrlCCancelsARunThatWaits) {
    for (const char* cancel : {"\x1b", "\x03"}) {
        headless_start();
        recording_printer::install();
        recording_printer::busy = true;
        recording_printer::on_write = [this] { box_during_run = printing_box_shown(); };
        recording_printer::cause = "|lp: printing cancelled; the command was stopped";
        headless_keys(std::string("ab") + ext_key(PCKEY_F1) + cancel);
        run_until_box_waits(); // waits in the cancelled box
        EXPECT_TRUE(box_during_run);
        EXPECT_EQ(recording_printer::given_up, "printing cancelled");
        EXPECT_FALSE(printing_box_shown());
        EXPECT_EQ(headless_text(13, 21, 38), "Printing cancelled. Press any key;    ");
        EXPECT_EQ(headless_text(13, 22, 28), "F5 prints the return again  ");
        EXPECT_EQ(headless_text(2, 25, 48), recording_printer::cause);

        headless_start();
        recording_printer::given_up.clear();
        headless_keys(std::string(cancel) + " ");
        EXPECT_FALSE(print_command());
        EXPECT_EQ(headless_keys_left(), 0u);
        EXPECT_EQ(recording_printer::given_up, "printing cancelled");
    }
}

} // namespace
