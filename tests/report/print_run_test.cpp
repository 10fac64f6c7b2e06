// The print run over a device that takes its bytes a few at a time: what reaches the device, and
// in what order; what the end of the run answers; a run that cannot start, that fails part-way,
// that waits for its destination to finish, that makes no progress within the time limit, and
// one given up by the user.
#include <gtest/gtest.h>

#include <poll.h>

#include <string>

#include "report/printer.h"

namespace {

// A device that takes at most `chunk` bytes a write, is busy on every other write when `hesitant`,
// fails at its fail_at-th write (1-based; 0: never), and answers `finishing` more times that it
// is still busy before it reports `finish_result`.
struct Script {
    int open_ok = 1;
    size_t chunk = 5;
    bool hesitant = true;
    int fail_at = 0;
    int finishing = 0;
    int finish_result = 1;
    bool never_takes = false;
    int wait_ms = 1; // how long it asks to be waited for when busy (-1: no limit of its own)
};
Script script;
int writes = 0, finishes = 0, opens = 0;
std::string taken, given_up;

uint8_t ready() {
    return 0x90;
}
int open_run() {
    ++opens;
    return script.open_ok;
}
long write(const char* bytes, size_t count) {
    ++writes;
    if (writes == script.fail_at)
        return -1;
    if (script.never_takes || (script.hesitant && writes % 2 == 0))
        return 0;
    const size_t n = std::min(count, script.chunk);
    taken.append(bytes, n);
    return static_cast<long>(n);
}
int finish() {
    ++finishes;
    return script.finishing-- > 0 ? -1 : script.finish_result;
}
PrinterWait wait() {
    return {{}, 0, script.wait_ms};
}
void abandon(const char* why) {
    given_up = why;
}
std::string failure() {
    return given_up;
}
const PrinterDevice scripted_device = {ready, open_run, write, finish, wait, abandon, failure};

class PrintRun : public testing::Test {
  protected:
    void SetUp() override {
        script = {};
        writes = finishes = opens = 0;
        taken.clear();
        given_up.clear();
        printer_set_device(&scripted_device);
    }
    void TearDown() override {
        printer_set_time_limit(30000);
        printer_set_device(nullptr);
    }

    static void begin_three_lines() {
        printer_begin_run();
        prn_puts("one\n");
        prn_puts("two\n");
        prn_puts("three\n");
    }
    static int run_three_lines() {
        begin_three_lines();
        return printer_end_run();
    }
};

TEST_F(PrintRun, WholeRunIsTakenInPiecesAndInOrder) {
    script.finishing = 2;
    EXPECT_EQ(run_three_lines(), 1);
    EXPECT_EQ(taken, "one\ntwo\nthree\n");
    EXPECT_EQ(finishes, 3) << "asked again while the destination finishes";
    EXPECT_EQ(given_up, "");
}

// After a failed write nothing more is sent (no gap in the middle of a document), nothing is
// finished, and the end of the run reports the failure.
TEST_F(PrintRun, NothingIsSentAfterAFailure) {
    script.fail_at = 3;
    EXPECT_EQ(run_three_lines(), 0);
    EXPECT_EQ(writes, 3);
    EXPECT_EQ(taken, "one\nt");
    EXPECT_EQ(finishes, 0);
    EXPECT_EQ(printer_send(), RunState::failed) << "the run stays failed";
    EXPECT_EQ(writes, 3);
}

TEST_F(PrintRun, FinishThatFailsFailsTheRun) {
    script.finish_result = 0;
    EXPECT_EQ(run_three_lines(), 0);
    EXPECT_EQ(taken, "one\ntwo\nthree\n");
}

TEST_F(PrintRun, RunThatCannotStartSendsNothing) {
    script.open_ok = 0;
    EXPECT_EQ(run_three_lines(), 0);
    EXPECT_EQ(writes, 0);
    EXPECT_EQ(finishes, 0);
    // The next run starts afresh.
    script.open_ok = 1;
    EXPECT_EQ(run_three_lines(), 1);
    EXPECT_EQ(taken, "one\ntwo\nthree\n");
}

// A destination that takes nothing, or never finishes, is given up once the time limit passes
// without progress; the wait never reaches past the limit.
TEST_F(PrintRun, NoProgressWithinTheTimeLimitFailsTheRun) {
    for (bool stuck_writing : {true, false}) {
        SetUp();
        printer_set_time_limit(60);
        script.never_takes = stuck_writing;
        script.finishing = stuck_writing ? 0 : 1 << 30;
        script.wait_ms = -1;
        begin_three_lines();
        while (printer_send() == RunState::sending) {
            const int timeout = printer_wait().timeout_ms;
            EXPECT_TRUE(timeout >= 0 && timeout <= 60) << timeout;
            poll(nullptr, 0, timeout);
        }
        EXPECT_EQ(printer_send(), RunState::failed) << stuck_writing;
        EXPECT_EQ(given_up, "no progress for 1 second") << stuck_writing;
        EXPECT_EQ(printer_failure(), "no progress for 1 second");
    }
}

TEST_F(PrintRun, CancelledRunIsGivenUp) {
    script.never_takes = true;
    begin_three_lines();
    EXPECT_EQ(printer_send(), RunState::sending);
    printer_cancel_run();
    EXPECT_EQ(printer_send(), RunState::cancelled);
    EXPECT_EQ(given_up, "printing cancelled");
    EXPECT_EQ(printer_end_run(), 0);
}

} // namespace
