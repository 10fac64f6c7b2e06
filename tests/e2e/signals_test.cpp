// Signals end to end, a table of signals against the states the program can be in: waiting on a
// screen, waiting in a message box, and printing to a command that does not finish. A signal
// whose default action ends a program gives the terminal back (its modes, the main screen, the
// cursor) and ends the program as the signal would have (SIGINT with 130, as Ctrl-C); the print
// command ends with it. SIGPIPE and SIGXFSZ are ignored: the program goes on. Beside the table:
// a file size limit met while printing, the ending signals with a return file to save, and the
// suspend signal.
#include <gtest/gtest.h>

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/e2e/harness.h"
#include "tests/support/files.h"

namespace {

namespace fs = std::filesystem;

// Whether a process has ended (a zombie left for its new parent counts).
bool process_gone(pid_t pid) {
    if (kill(pid, 0) != 0)
        return errno == ESRCH;
    const std::string stat = read_file("/proc/" + std::to_string(pid) + "/stat");
    const size_t after_name = stat.rfind(')');
    return after_name != std::string::npos && stat.compare(after_name + 2, 1, "Z") == 0;
}

// Waits for a process of the print command to end, after the program has.
bool ends_soon(pid_t pid) {
    const auto end = std::chrono::steady_clock::now() + Korva::timeout;
    while (!process_gone(pid)) {
        if (std::chrono::steady_clock::now() >= end)
            return false;
        poll(nullptr, 0, 10);
    }
    return true;
}

enum State { IDLE, BOX, PRINTING };

struct SignalCase {
    const char* name;
    int sig;
    int status; // how the program ends; 0: it goes on
};

const SignalCase signal_cases[] = {
    {"TERM", SIGTERM, 128 + SIGTERM},
    {"HUP", SIGHUP, 128 + SIGHUP},
    {"INT", SIGINT, 130},
    {"QUIT", SIGQUIT, 128 + SIGQUIT},
    {"PIPE", SIGPIPE, 0},
    {"USR1", SIGUSR1, 128 + SIGUSR1},
    {"ALRM", SIGALRM, 128 + SIGALRM},
    {"XFSZ", SIGXFSZ, 0},
};

const char* const state_names[] = {"idle", "box", "printing"};

// The program brought into a state: on Form 1040 screen 0, in the not-responding box, or under
// the printing box with a command that waits (its process number in the file `pid`).
struct InState {
    TempDir dir;
    Korva k;
    explicit InState(State state)
        : k(KorvaRun()
                .dir(dir.path.string())
                .args({state == PRINTING ? "--printer=|echo $$ >pid; exec sleep 100"
                                         : "--printer=missing/out.prn"})) {
        if (!k.past_welcome())
            return;
        if (state == IDLE)
            return;
        k.key("F5");
        if (state == BOX)
            k.wait_text("Printer not responding. Press any key,");
        else
            k.wait_until([&] { return command() > 0 && k.contains("P R I N T I N G"); },
                         "the command running under the printing box");
    }
    pid_t command() const {
        return static_cast<pid_t>(std::atoi(read_file((dir.path / "pid").string()).c_str()));
    }
};

// After an ignored signal the program answers keys in the state it was in.
void expect_still_working(Korva& k, State state) {
    EXPECT_FALSE(k.exited());
    switch (state) {
    case IDLE:
        k.key("F1");
        EXPECT_TRUE(k.wait_text("1991 FEDERAL INCOME TAX REPORT"));
        break;
    case BOX:
        k.key("Enter");
        EXPECT_TRUE(k.wait_text_gone("Printer not responding."));
        break;
    case PRINTING:
        k.key("Esc");
        EXPECT_TRUE(k.wait_text("Printing cancelled. Press any key;"));
        break;
    }
}

class SignalIn : public testing::TestWithParam<std::tuple<SignalCase, State>> {};

TEST_P(SignalIn, State) {
    const auto [signal_case, state] = GetParam();
    InState s(state);
    ASSERT_FALSE(HasFailure());
    s.k.signal(signal_case.sig);
    if (signal_case.status == 0) {
        expect_still_working(s.k, state);
        s.k.signal(SIGTERM);
        EXPECT_EQ(s.k.wait_exit(), 128 + SIGTERM);
    } else {
        EXPECT_EQ(s.k.wait_exit(), signal_case.status);
    }
    expect_terminal_given_back(s.k);
    if (state == PRINTING) {
        EXPECT_TRUE(ends_soon(s.command())) << "the print command outlives the program";
    }
}

std::string case_name(const testing::TestParamInfo<std::tuple<SignalCase, State>>& param) {
    return std::string(std::get<0>(param.param).name) + "_" + state_names[std::get<1>(param.param)];
}

INSTANTIATE_TEST_SUITE_P(Table, SignalIn,
                         testing::Combine(testing::ValuesIn(signal_cases),
                                          testing::Values(IDLE, BOX, PRINTING)),
                         case_name);

// A file size limit met while printing: the write fails (SIGXFSZ is ignored), the run is taken
// back out of the file, the cause is shown, and the program goes on.
TEST(Signals, FileSizeLimitWhilePrintingIsAFailedRun) {
    TempDir dir;
    std::ofstream(dir.path / "out.prn") << "earlier run\n";
    Korva k(KorvaRun().dir(dir.path.string()).args({"--printer=out.prn"}).size_limit(4096));
    ASSERT_TRUE(k.past_welcome());
    k.key("F5");
    ASSERT_TRUE(k.wait_text("Printer not responding. Press any key,"));
    EXPECT_TRUE(k.wait_text("out.prn: File too large; the file is as it was before this run"));
    EXPECT_EQ(read_file((dir.path / "out.prn").string()), "earlier run\n");
    k.key("Enter");
    ASSERT_TRUE(k.wait_text_gone("Printer not responding."));
    k.signal(SIGTERM);
    EXPECT_EQ(k.wait_exit(), 128 + SIGTERM);
    expect_terminal_given_back(k);
}

// With a return file, SIGTERM and SIGHUP let the program save before it ends by the signal;
// under the printing box too, and the print command ends with it.
TEST(Signals, EndingSignalsWhilePrintingSaveTheReturnFirst) {
    for (int sig : {SIGTERM, SIGHUP}) {
        TempDir dir;
        Korva k(KorvaRun()
                    .dir(dir.path.string())
                    .args({"--return=saved.toml", "--printer=|echo $$ >pid; exec sleep 100"}));
        ASSERT_TRUE(k.past_welcome());
        k.type("JOHN Q");
        k.key("F5");
        auto command = [&] {
            return static_cast<pid_t>(std::atoi(read_file((dir.path / "pid").string()).c_str()));
        };
        ASSERT_TRUE(k.wait_until([&] { return command() > 0 && k.contains("P R I N T I N G"); },
                                 "the command running under the printing box"));
        k.signal(sig);
        EXPECT_EQ(k.wait_exit(), 128 + sig);
        expect_terminal_given_back(k);
        EXPECT_NE(read_file((dir.path / "saved.toml").string()).find("JOHN Q"), std::string::npos);
        EXPECT_TRUE(ends_soon(command())) << "the print command outlives the program";
    }
}

// SIGTSTP stops the program (run as a shell runs a job) with the terminal given back; SIGCONT
// takes it again and shows the screen as it was.
TEST(Signals, SuspendGivesTheTerminalBackAndContinueTakesItAgain) {
    Korva k(KorvaRun().job());
    ASSERT_TRUE(k.past_welcome());
    k.wait_settled();
    auto stopped = [&] {
        const std::string stat = read_file("/proc/" + std::to_string(k.pid()) + "/stat");
        const size_t after_name = stat.rfind(')');
        return after_name != std::string::npos && stat.compare(after_name + 2, 1, "T") == 0;
    };
    k.signal(SIGTSTP);
    ASSERT_TRUE(k.wait_until([&] { return stopped() && !k.alt_screen(); }, "the program stopped"));
    EXPECT_TRUE(k.tty_modes_restored());
    k.signal(SIGCONT);
    ASSERT_TRUE(k.wait_until([&] { return !stopped() && k.alt_screen(); },
                             "the program to take the terminal again"));
    ASSERT_TRUE(k.wait_text("1991 KORVA  1040"));
    EXPECT_FALSE(k.tty_modes_restored());
    k.key("Esc");
    ASSERT_TRUE(k.wait_text("Press any key to quit"));
    k.key("Enter");
    EXPECT_EQ(k.wait_exit(), 0);
    expect_terminal_given_back(k);
}

} // namespace
