// The print destination: the status reading of paths, pipes, devices and commands with the cause
// it gives, print runs that append to a file (created for its owner only) or feed a command,
// failures during a run with their causes and the file put back as it was, a pipe's reader that
// gets exactly one run, runs that make no progress or are cancelled, and commands that never
// outlive the run.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <future>
#include <string>

#include "report/printer.h"
#include "tests/support/files.h"

namespace {

bool exists(const std::string& path) {
    struct stat st;
    return lstat(path.c_str(), &st) == 0;
}

// Whether a process is gone (or only a zombie left for someone else to reap).
bool process_gone(pid_t pid) {
    if (kill(pid, 0) != 0)
        return errno == ESRCH;
    std::string stat = read_file("/proc/" + std::to_string(pid) + "/stat");
    const size_t after_name = stat.rfind(')');
    return after_name != std::string::npos && stat.compare(after_name + 2, 1, "Z") == 0;
}

// The user "nobody", for files that belong to another user; null when it cannot be arranged.
const passwd* another_user() {
    return geteuid() == 0 ? getpwnam("nobody") : nullptr;
}

class Destination : public testing::Test {
  protected:
    TempDir temp;
    const std::string dir = temp.path.string();

    void SetUp() override { printer_set_device(nullptr); }
    void TearDown() override {
        printer_set_time_limit(30000);
        printer_set_destination("korva.prn");
    }

    // One print run of text to dest; answers what printer_end_run answers.
    static int run(const std::string& dest, const std::string& text) {
        printer_set_destination(dest);
        printer_begin_run();
        prn_puts(text.c_str());
        return printer_end_run();
    }

    // Starts a run to a command that writes its process number to a file and then waits without
    // reading; the number, once it is there.
    std::string waiting_command;
    pid_t start_waiting_command() {
        const std::string pid_file = dir + "/pid";
        waiting_command = "|echo $$ >'" + pid_file + "'; exec sleep 30";
        printer_set_destination(waiting_command);
        printer_begin_run();
        prn_puts("text\n");
        for (int i = 0; i < 1000 && read_file(pid_file).empty(); ++i) {
            EXPECT_EQ(printer_send(), RunState::sending);
            poll(nullptr, 0, 5);
        }
        return static_cast<pid_t>(std::atoi(read_file(pid_file).c_str()));
    }
};

TEST_F(Destination, StatusOfPathsAndCommandsWithTheirCauses) {
    const std::string existing = dir + "/existing.prn";
    std::ofstream(existing) << "earlier run\n";
    mkfifo((dir + "/fifo").c_str(), 0600);
    symlink(existing.c_str(), (dir + "/link.prn").c_str());
    struct Case {
        std::string dest;
        uint8_t status;
        std::string cause;
    } cases[] = {
        {existing, 0, ""},
        {dir + "/new.prn", 0, ""}, // created in its directory when printed
        {dir + "/missing/korva.prn", 0x08, "No such file or directory"},
        {dir, 0x08, "Is a directory"},
        {"", 0x08, "no destination given"},
        {dir + "/fifo", 0x08, "nothing is reading this pipe"},
        {dir + "/link.prn", 0x08, "a symbolic link, which is not followed"},
        {"/dev/null", 0, ""}, // a device without printer status
        {"|cat >/dev/null", 0, ""},
        {"|", 0x08, "no command given"},
    };
    for (const Case& c : cases) {
        printer_set_destination(c.dest);
        EXPECT_EQ(destination_device.status(), c.status) << "destination '" << c.dest << "'";
        const std::string expected =
            c.cause.empty() || c.dest.empty() ? c.cause : c.dest + ": " + c.cause;
        EXPECT_EQ(printer_failure(), expected) << "destination '" << c.dest << "'";
    }
    // Reading the status creates nothing and changes nothing.
    EXPECT_FALSE(exists(dir + "/new.prn"));
    EXPECT_EQ(read_file(existing), "earlier run\n");
}

TEST_F(Destination, ReadOnlyFileIsNotResponding) {
    if (geteuid() == 0)
        GTEST_SKIP() << "root may write to any file";
    const std::string path = dir + "/read-only.prn";
    std::ofstream(path) << "x";
    chmod(path.c_str(), 0444);
    printer_set_destination(path);
    EXPECT_EQ(destination_device.status(), PRINTER_ERROR);
    EXPECT_EQ(printer_failure(), path + ": Permission denied");
}

// A regular file of another user could have been put there to catch the printout: neither the
// status reading nor a run takes it, and it stays as it was. Devices belong to root and are used.
TEST_F(Destination, AnotherUsersFileIsRefused) {
    const passwd* other = another_user();
    if (other == nullptr)
        GTEST_SKIP() << "only root can give a file to another user";
    const std::string path = dir + "/planted.prn";
    std::ofstream(path) << "theirs\n";
    ASSERT_EQ(chown(path.c_str(), other->pw_uid, other->pw_gid), 0);
    printer_set_destination(path);
    EXPECT_EQ(destination_device.status(), PRINTER_ERROR);
    EXPECT_EQ(printer_failure(), path + ": belongs to another user");
    EXPECT_EQ(run(path, "mine\n"), 0);
    EXPECT_EQ(printer_failure(), path + ": belongs to another user");
    EXPECT_EQ(read_file(path), "theirs\n");
    EXPECT_EQ(run("/dev/null", "mine\n"), 1);
}

// The printer status byte from the lp driver's status register, as the BIOS makes it.
TEST(PrinterStatusFromLp, BiosBitMeanings) {
    struct Case {
        int lp;
        uint8_t pc;
    } cases[] = {
        {0xDF, 0x90},               // not busy, selected, no error: ready
        {0xD8, 0x90}, {0x38, 0x70}, // busy, acknowledging, out of paper, selected
        {0xD0, 0x98},               // error line active
        {0x20, 0x68},               // busy, off line, out of paper, error
    };
    for (const Case& c : cases)
        EXPECT_EQ(printer_status_from_lp(c.lp), c.pc) << std::hex << c.lp;
}

// Runs are appended; a print file holds Social Security numbers, so one that a run creates is the
// owner's alone, whatever the umask; a file that exists keeps its mode.
TEST_F(Destination, RunsAreAppendedToAFileOnlyItsOwnerReads) {
    const std::string path = dir + "/korva.prn";
    const std::string shared = dir + "/shared.prn";
    std::ofstream(shared) << "earlier run\n";
    chmod(shared.c_str(), 0644);
    const mode_t umask_before = umask(0);
    EXPECT_EQ(run(path, "first run\n"), 1);
    EXPECT_EQ(run(shared, "run\n"), 1);
    umask(umask_before);
    EXPECT_EQ(run(path, "second run\n"), 1);
    EXPECT_EQ(read_file(path), "first run\nsecond run\n");
    struct stat st;
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0600u);
    ASSERT_EQ(stat(shared.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0644u);
}

// Every byte but the terminator goes out as it is: a line feed stays a single byte 10, and no
// carriage return, escape sequence or translation is added.
TEST_F(Destination, BytesGoOutUnchanged) {
    std::string all;
    for (int b = 1; b < 256; ++b)
        all += static_cast<char>(b);
    const std::string path = dir + "/bytes.prn";
    EXPECT_EQ(run(path, all + "\n"), 1);
    EXPECT_EQ(read_file(path), all + "\n");
}

TEST_F(Destination, CommandIsFedTheRun) {
    const std::string path = dir + "/piped.prn";
    const std::string big(1 << 20, 'x'); // more than a pipe holds
    EXPECT_EQ(run("|cat >>'" + path + "'", "through the shell\n"), 1);
    EXPECT_EQ(run("|cat >>'" + path + "'", "once per run\n"), 1);
    EXPECT_EQ(read_file(path), "through the shell\nonce per run\n");
    EXPECT_EQ(run("|cat >/dev/null", big), 1);
    EXPECT_EQ(printer_failure(), "");
}

// Each failure is a run not printed, with its cause; a file is left as it was before the run.
TEST_F(Destination, FailuresDuringARunAndTheirCauses) {
    const std::string big(1 << 20, 'x'); // more than a pipe holds
    const std::string link = dir + "/link.prn", target = dir + "/target.prn";
    std::ofstream(target) << "kept\n";
    symlink(target.c_str(), link.c_str());
    struct Case {
        std::string dest;
        const std::string& text;
        std::string cause;
    } cases[] = {
        {dir + "/missing/korva.prn", "lost\n", "No such file or directory"},
        {dir, "lost\n", "Is a directory"},
        {link, "lost\n", "a symbolic link, which is not followed"},
        {"/dev/full", "no room\n", "No space left on device"},
        {"|cat >/dev/null; exit 3", "text\n", "ended with status 3"},
        {"|korva-no-such-command", "text\n",
         "ended with status 127 (not found) before reading the whole run"},
        {"|kill -9 $$", big, "ended by signal 9 (Killed) before reading the whole run"},
        // A command that does not read the whole run has not printed it, whatever its status.
        {"|true", "text\n", "ended before reading the whole run"},
        {"|exit 0", big, "ended before reading the whole run"},
        {"|head -c 10 >/dev/null; exit 1", big, "ended with status 1 before reading the whole run"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(run(c.dest, c.text), 0) << c.dest;
        EXPECT_EQ(printer_failure(), c.dest + ": " + c.cause);
    }
    EXPECT_FALSE(exists(dir + "/missing"));
    EXPECT_EQ(read_file(target), "kept\n");
}

// A write that fails part-way (here at a file size limit, whose signal is ignored during the
// run) takes the run back out of the file.
TEST_F(Destination, FailedRunLeavesTheFileAsItWas) {
    const std::string path = dir + "/limited.prn";
    std::ofstream(path) << "earlier run\n";
    rlimit before;
    getrlimit(RLIMIT_FSIZE, &before);
    rlimit limit = before;
    limit.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
    const int printed = run(path, std::string(10000, 'x'));
    setrlimit(RLIMIT_FSIZE, &before);
    EXPECT_EQ(printed, 0);
    EXPECT_EQ(printer_failure(), path + ": File too large; the file is as it was before this run");
    EXPECT_EQ(read_file(path), "earlier run\n");
}

// The status reading opens a named pipe and keeps it open for the run: its reader sees one job,
// the whole run, and not an empty one first.
TEST_F(Destination, PipeReaderGetsOneWholeRun) {
    const std::string fifo = dir + "/fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    auto reader = std::async(std::launch::async, [&] {
        const int fd = open(fifo.c_str(), O_RDONLY);
        std::string job;
        char buf[4096];
        for (ssize_t n; (n = read(fd, buf, sizeof buf)) > 0;)
            job.append(buf, static_cast<size_t>(n));
        close(fd);
        return job;
    });
    printer_set_destination(fifo);
    while (destination_device.status() != 0) // until the reader is there
        poll(nullptr, 0, 5);
    const std::string text(200000, 'y'); // more than the pipe holds: the run waits for the reader
    printer_begin_run();
    prn_puts(text.c_str());
    EXPECT_EQ(printer_end_run(), 1);
    EXPECT_EQ(reader.get(), text);
}

// A command that neither reads nor ends is given up at the time limit, and stopped.
TEST_F(Destination, CommandWithoutProgressIsStoppedAtTheTimeLimit) {
    printer_set_time_limit(300);
    const pid_t command = start_waiting_command();
    ASSERT_GT(command, 0);
    EXPECT_EQ(printer_end_run(), 0);
    EXPECT_EQ(printer_send(), RunState::failed);
    EXPECT_EQ(printer_failure(),
              waiting_command + ": no progress for 1 second; the command was stopped");
    EXPECT_TRUE(process_gone(command));
}

TEST_F(Destination, CancelledCommandIsStopped) {
    const pid_t command = start_waiting_command();
    ASSERT_GT(command, 0);
    printer_cancel_run();
    EXPECT_EQ(printer_send(), RunState::cancelled);
    EXPECT_EQ(printer_failure(), waiting_command + ": printing cancelled; the command was stopped");
    EXPECT_TRUE(process_gone(command));
}

// What a signal handler calls as the program ends: the command is killed at once.
TEST_F(Destination, StopCommandEndsItAtOnce) {
    const pid_t command = start_waiting_command();
    ASSERT_GT(command, 0);
    printer_stop_command();
    EXPECT_EQ(printer_end_run(), 0);
    EXPECT_EQ(printer_send(), RunState::failed);
    EXPECT_EQ(printer_failure(),
              waiting_command + ": ended by signal 9 (Killed) before reading the whole run");
    EXPECT_TRUE(process_gone(command));
}

// The command's own output does not reach the terminal (it would land on the screen).
TEST_F(Destination, CommandOutputIsDiscarded) {
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    EXPECT_EQ(run("|cat; echo noise >&2", "to stdout\n"), 1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

} // namespace
