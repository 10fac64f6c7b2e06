// The print run over a device: what reaches the device after it fails, and what the end of the
// run answers.
#include <gtest/gtest.h>

#include <string>

#include "report/printer.h"

namespace {

// A device that takes writes until its fail_at-th write (1-based; 0: never fails).
int fail_at = 0;
int open_ok = 1;
int writes = 0;
int closes = 0;
std::string taken;

uint8_t ready() {
    return 0x90;
}
int open_run() {
    return open_ok;
}
int write(const char* bytes, size_t count) {
    ++writes;
    if (writes == fail_at)
        return 0;
    taken.append(bytes, count);
    return 1;
}
int close_run() {
    ++closes;
    return 1;
}
const PrinterDevice failing_device = {ready, open_run, write, close_run};

class PrintRun : public testing::Test {
  protected:
    void SetUp() override {
        fail_at = 0;
        open_ok = 1;
        writes = closes = 0;
        taken.clear();
        printer_set_device(&failing_device);
    }
    void TearDown() override { printer_set_device(nullptr); }

    int run_three_lines() {
        printer_begin_run();
        prn_puts("one\n");
        prn_puts("two\n");
        prn_puts("three\n");
        return printer_end_run();
    }
};

TEST_F(PrintRun, WholeRunIsTaken) {
    EXPECT_EQ(run_three_lines(), 1);
    EXPECT_EQ(taken, "one\ntwo\nthree\n");
    EXPECT_EQ(closes, 1);
}

// After a failed write nothing more is sent (no gap in the middle of a document), the run is
// still closed, and its end reports the failure.
TEST_F(PrintRun, NothingIsSentAfterAFailure) {
    fail_at = 2;
    EXPECT_EQ(run_three_lines(), 0);
    EXPECT_EQ(writes, 2);
    EXPECT_EQ(taken, "one\n");
    EXPECT_EQ(closes, 1);
}

TEST_F(PrintRun, RunThatCannotStartSendsNothing) {
    open_ok = 0;
    EXPECT_EQ(run_three_lines(), 0);
    EXPECT_EQ(writes, 0);
    EXPECT_EQ(closes, 0);
    // The next run starts afresh.
    open_ok = 1;
    EXPECT_EQ(run_three_lines(), 1);
    EXPECT_EQ(taken, "one\ntwo\nthree\n");
}

} // namespace
