// The print destination: the status reading of paths, devices and commands, print runs that
// append to a file or feed a command, failures during a run, and bytes that go out unchanged.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "report/printer.h"
#include "tests/support/files.h"

namespace {

bool exists(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0;
}

class Destination : public testing::Test {
  protected:
    std::string dir;

    void SetUp() override {
        std::string templ = testing::TempDir() + "korva-print-XXXXXX";
        ASSERT_NE(mkdtemp(templ.data()), nullptr);
        dir = templ;
        printer_set_device(nullptr);
    }
    void TearDown() override {
        printer_set_destination("korva.prn");
        std::system(("rm -rf '" + dir + "'").c_str());
    }

    // One print run of text to dest; answers what printer_end_run answers.
    int run(const std::string& dest, const std::string& text) {
        printer_set_destination(dest);
        printer_begin_run();
        prn_puts(text.c_str());
        return printer_end_run();
    }
};

TEST_F(Destination, StatusOfPathsAndCommands) {
    const std::string existing = dir + "/existing.prn";
    std::ofstream(existing) << "earlier run\n";
    mkfifo((dir + "/fifo").c_str(), 0600);
    struct Case {
        std::string dest;
        uint8_t status;
    } cases[] = {
        {existing, 0},
        {dir + "/new.prn", 0},              // created in its directory when printed
        {dir + "/missing/korva.prn", 0x08}, // the directory does not exist
        {dir, 0x08},                        // a directory cannot be written to
        {"", 0x08},
        {dir + "/fifo", 0x08}, // a pipe nobody reads
        {"/dev/null", 0},      // a device without printer status
        {"|cat >/dev/null", 0},
        {"|", 0x08}, // no command to start
    };
    for (const Case& c : cases) {
        printer_set_destination(c.dest);
        EXPECT_EQ(destination_device.status(), c.status) << "destination '" << c.dest << "'";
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
}

// The lp driver's status register becomes the PC status byte as the BIOS makes it.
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

TEST_F(Destination, RunsAreAppendedToAFile) {
    const std::string path = dir + "/korva.prn";
    EXPECT_EQ(run(path, "first run\n"), 1);
    EXPECT_EQ(run(path, "second run\n"), 1);
    EXPECT_EQ(read_file(path), "first run\nsecond run\n");
}

// A print file holds Social Security numbers: one created by a run is the owner's alone, whatever
// the umask; a file that exists keeps its mode.
TEST_F(Destination, ANewFileIsReadableByItsOwnerAlone) {
    const std::string created = dir + "/new.prn";
    const std::string existing = dir + "/existing.prn";
    std::ofstream(existing) << "earlier run\n";
    chmod(existing.c_str(), 0644);
    const mode_t umask_before = umask(0);
    EXPECT_EQ(run(created, "run\n"), 1);
    EXPECT_EQ(run(existing, "run\n"), 1);
    umask(umask_before);
    struct stat st;
    ASSERT_EQ(stat(created.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0600u);
    ASSERT_EQ(stat(existing.c_str(), &st), 0);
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
    EXPECT_EQ(run("|cat >>'" + path + "'", "through the shell\n"), 1);
    EXPECT_EQ(run("|cat >>'" + path + "'", "once per run\n"), 1);
    EXPECT_EQ(read_file(path), "through the shell\nonce per run\n");
}

TEST_F(Destination, FailuresDuringARun) {
    const std::string big(1 << 20, 'x'); // more than a pipe holds
    EXPECT_EQ(run(dir + "/missing/korva.prn", "lost\n"), 0) << "cannot open";
    EXPECT_FALSE(exists(dir + "/missing"));
    EXPECT_EQ(run("/dev/full", "no room\n"), 0) << "write error";
    EXPECT_EQ(run("|cat >/dev/null; exit 3", "text\n"), 0) << "non-zero exit";
    EXPECT_EQ(run("|korva-no-such-command", "text\n"), 0) << "command not found";
    EXPECT_EQ(run("|kill -9 $$", big), 0) << "killed";
    // A command that stops reading ends neither the program nor the run: its exit status rules.
    EXPECT_EQ(run("|exit 0", big), 1);
    EXPECT_EQ(run("|head -c 10 >/dev/null; exit 1", big), 0);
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
