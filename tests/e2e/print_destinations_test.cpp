// Print destinations end to end, a table: for each kind of destination that can go wrong, F5 on
// the real program in a terminal gives the message the user sees (the printer's box, and the
// cause on the line under it) without hanging, the program is usable after (back on its field,
// and it quits cleanly with the terminal given back), and the destination's bytes are as they
// must be: the run whole, or nothing of it.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <string>

#include "tests/e2e/harness.h"
#include "tests/support/case_name.h"
#include "tests/support/files.h"

namespace {

namespace fs = std::filesystem;

// The print run of a return with nothing entered.
const std::string& empty_run() {
    static const std::string bytes = read_file(fs::path(__FILE__).parent_path().parent_path() /
                                               "report" / "golden" / "empty_return.prn");
    return bytes;
}

// The user "nobody", when the test runs as root and can give files away or run as another user.
const passwd* nobody() {
    return geteuid() == 0 ? getpwnam("nobody") : nullptr;
}

void write_file(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// A reader of a named pipe that is there before the program looks (opened without waiting for a
// writer) and takes one job: everything until the writer closes.
std::future<std::string> one_job_reader;
std::future<std::string> read_one_job(const fs::path& fifo) {
    const int fd = open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    return std::async(std::launch::async, [fd] {
        std::string job;
        char buf[4096];
        for (;;) {
            pollfd p{fd, POLLIN, 0};
            if (poll(&p, 1, 20000) <= 0)
                break;
            const ssize_t n = read(fd, buf, sizeof buf);
            if (n <= 0)
                break;
            job.append(buf, static_cast<size_t>(n));
        }
        close(fd);
        return job;
    });
}

enum Outcome { PRINTED, NOT_RESPONDING, CANCELLED };

struct DestinationCase {
    const char* name;
    // Makes what the case needs in the directory; answers the --printer destination.
    std::function<std::string(const fs::path&)> arrange;
    Outcome outcome;
    std::string cause; // on the line under the box, after the destination and ": "
    // The destination's bytes afterwards.
    std::function<void(const fs::path&)> check;
    bool needs_another_user = false; // skipped unless the test can give files away
    bool as_nobody = false;          // the program runs as "nobody" when the test is root
};

const DestinationCase cases[] = {
    {"FIFO without a reader",
     [](const fs::path& d) {
         mkfifo((d / "fifo").c_str(), 0600);
         return std::string("fifo");
     },
     NOT_RESPONDING, "nothing is reading this pipe",
     [](const fs::path& d) { EXPECT_TRUE(fs::is_fifo(d / "fifo")); }},
    {"FIFO whose reader takes one job",
     [](const fs::path& d) {
         mkfifo((d / "fifo").c_str(), 0600);
         one_job_reader = read_one_job(d / "fifo");
         return std::string("fifo");
     },
     PRINTED, "", [](const fs::path&) { EXPECT_EQ(one_job_reader.get(), empty_run()); }},
    {"a command that waits, cancelled by Esc", [](const fs::path&) { return "|sleep 100"; },
     CANCELLED, "printing cancelled; the command was stopped", [](const fs::path&) {}},
    {"a command that reads nothing", [](const fs::path&) { return "|true"; }, NOT_RESPONDING,
     "ended before reading the whole run", [](const fs::path&) {}},
    {"a command that fails", [](const fs::path&) { return "|false"; }, NOT_RESPONDING,
     "ended with status 1 before reading the whole run", [](const fs::path&) {}},
    {"a full device", [](const fs::path&) { return "/dev/full"; }, NOT_RESPONDING,
     "No space left on device", [](const fs::path&) {}},
    {"a directory",
     [](const fs::path& d) {
         fs::create_directory(d / "dir");
         return std::string("dir");
     },
     NOT_RESPONDING, "Is a directory",
     [](const fs::path& d) { EXPECT_TRUE(fs::is_empty(d / "dir")); }},
    {"a read-only file",
     [](const fs::path& d) {
         write_file(d / "read-only.prn", "earlier run\n");
         chmod((d / "read-only.prn").c_str(), 0444);
         if (const passwd* other = nobody())
             chown((d / "read-only.prn").c_str(), other->pw_uid, other->pw_gid);
         return std::string("read-only.prn");
     },
     NOT_RESPONDING, "Permission denied",
     [](const fs::path& d) { EXPECT_EQ(read_file(d / "read-only.prn"), "earlier run\n"); }, false,
     true},
    {"a missing directory", [](const fs::path&) { return "missing/out.prn"; }, NOT_RESPONDING,
     "No such file or directory",
     [](const fs::path& d) { EXPECT_FALSE(fs::exists(d / "missing")); }},
    {"a symbolic link",
     [](const fs::path& d) {
         write_file(d / "target.prn", "kept\n");
         fs::create_symlink("target.prn", d / "link.prn");
         return std::string("link.prn");
     },
     NOT_RESPONDING, "a symbolic link, which is not followed",
     [](const fs::path& d) {
         EXPECT_EQ(read_file(d / "target.prn"), "kept\n");
         EXPECT_TRUE(fs::is_symlink(d / "link.prn"));
     }},
    {"another user's file",
     [](const fs::path& d) {
         write_file(d / "theirs.prn", "theirs\n");
         chown((d / "theirs.prn").c_str(), nobody()->pw_uid, nobody()->pw_gid);
         return std::string("theirs.prn");
     },
     NOT_RESPONDING, "belongs to another user",
     [](const fs::path& d) { EXPECT_EQ(read_file(d / "theirs.prn"), "theirs\n"); }, true},
    {"a new file", [](const fs::path&) { return "new.prn"; }, PRINTED, "",
     [](const fs::path& d) {
         EXPECT_EQ(read_file(d / "new.prn"), empty_run());
         EXPECT_EQ(fs::status(d / "new.prn").permissions(),
                   fs::perms::owner_read | fs::perms::owner_write);
     }},
};

// The box of the outcome stands whole at its place, the cause on the row under it in reverse
// video, and nothing of the cause inside the box.
void expect_box_and_cause(const Korva& k, const std::string& first_line, const std::string& cause) {
    EXPECT_EQ(k.cell(11, 19).cp437(), 0xDA);
    EXPECT_EQ(k.cell(51, 19).cp437(), 0xBF);
    EXPECT_EQ(k.cell(11, 24).cp437(), 0xC0);
    EXPECT_EQ(k.cell(51, 24).cp437(), 0xD9);
    EXPECT_EQ(k.text(12, 20, 39), std::string(39, ' '));
    EXPECT_EQ(k.text(12, 21, 39), " " + first_line + std::string(38 - first_line.size(), ' '));
    EXPECT_EQ(k.text(12, 23, 39), std::string(39, ' '));
    EXPECT_EQ(k.text(1, 25, 80), " " + cause + std::string(79 - cause.size(), ' '));
    EXPECT_EQ(k.cell(2, 25).pc_attr(), 0x70);
    EXPECT_EQ(k.cell(80, 25).pc_attr(), 0x70);
}

class Destination : public testing::TestWithParam<DestinationCase> {};

TEST_P(Destination, F5ShowsWhatHappenedAndTheProgramGoesOn) {
    const DestinationCase& c = GetParam();
    if (c.needs_another_user && nobody() == nullptr)
        GTEST_SKIP() << "only root can give a file to another user";
    TempDir dir;
    const std::string dest = c.arrange(dir.path);
    KorvaRun run = KorvaRun().dir(dir.path.string()).args({"--printer=" + dest});
    if (c.as_nobody && nobody() != nullptr)
        run.user(nobody()->pw_uid, nobody()->pw_gid);
    Korva k(run);
    ASSERT_TRUE(k.past_welcome());
    k.wait_settled();
    const int col = k.cursor_col(), row = k.cursor_row();
    k.key("F5");

    switch (c.outcome) {
    case PRINTED:
        ASSERT_TRUE(k.wait_until([&] { return !k.contains("P R I N T I N G"); }, "the run"));
        break;
    case NOT_RESPONDING:
        ASSERT_TRUE(k.wait_text("Printer not responding. Press any key,"));
        ASSERT_TRUE(k.wait_text(dest + ": " + c.cause));
        expect_box_and_cause(k, "Printer not responding. Press any key,", dest + ": " + c.cause);
        break;
    case CANCELLED: {
        ASSERT_TRUE(k.wait_text("P R I N T I N G"));
        const auto esc = std::chrono::steady_clock::now();
        k.key("Esc");
        ASSERT_TRUE(k.wait_text("Printing cancelled. Press any key;"));
        const std::chrono::duration<double, std::milli> took =
            std::chrono::steady_clock::now() - esc;
        RecordProperty("cancelled_after_ms", static_cast<int>(took.count()));
        ASSERT_TRUE(k.wait_text(dest + ": " + c.cause));
        expect_box_and_cause(k, "Printing cancelled. Press any key;", dest + ": " + c.cause);
        break;
    }
    }
    if (c.outcome != PRINTED) {
        k.key("Enter");
        ASSERT_TRUE(k.wait_until([&] { return !k.contains(": " + c.cause); }, "the box to close"));
    }
    EXPECT_TRUE(k.wait_cursor(col, row));

    k.key("Esc");
    ASSERT_TRUE(k.wait_text("Press any key to quit"));
    k.key("Enter");
    EXPECT_EQ(k.wait_exit(), 0);
    expect_terminal_given_back(k);
    c.check(dir.path);
}

INSTANTIATE_TEST_SUITE_P(Table, Destination, testing::ValuesIn(cases), CaseName());

} // namespace
