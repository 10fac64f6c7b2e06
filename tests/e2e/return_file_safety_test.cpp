// What the return file never does: load a file that is not a return (each refusal says where and
// why, exits with status 2 before the terminal is touched and leaves the file alone), let two
// programs write one file, lose the old file to a save that fails, leave a file that does not
// load when killed at any moment of a save, or let anyone but its owner read it.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fstream>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "tests/e2e/harness.h"
#include "tests/e2e/return_files.h"
#include "tests/support/case_name.h"

namespace {

struct Refusal {
    const char* name;
    const char* file;                  // the file's text
    std::vector<std::string> messages; // after "FILE:"
    bool description_follows = false;  // the last message goes on with the parser's own words
};

const Refusal refusals[] = {
    {"Not TOML", "[return]\nfirst_name = JOHN\n", {"2: not a TOML file: "}, true},
    {"An unknown key", "[return]\nfirst_nam = \"JOHN\"\n", {"2: first_nam: unknown key"}},
    {"An unknown table", "[retrun]\nfirst_name = \"JOHN\"\n", {"1: retrun: unknown key"}},
    {"A field outside the return table",
     "first_name = \"JOHN\"\n",
     {"1: first_name: a field belongs in the [return] table"}},
    {"A value that is not a string",
     "[return]\nf1040_7 = 30000\n",
     {"2: f1040_7: not a string but an integer"}},
    {"A return that is not a table",
     "return = \"JOHN\"\n",
     {"1: return: not a table but a string"}},
    {"A text longer than its field",
     "[return]\nfirst_name = \"JOHN QUINCY ADAMS JUNIOR\"\n",
     {"2: first_name: 24 characters, the field holds 19"}},
    {"A character the screen cannot show",
     "[return]\nssn = \"123\u201345\u20136789\"\n",
     {"2: ssn: the character U+2013 is not one the screen shows"}},
    {"A newer format",
     "[korva]\nformat = 2\ntax_year = 1991\n",
     {"2: format: format 2 is newer than this program reads (1)"}},
    {"Another tax year",
     "[korva]\nformat = 1\ntax_year = 1992\n",
     {"3: tax_year: this program prepares 1991 returns only"}},
    {"Several problems, one message each in the order of the lines",
     "[return]\nlast_name = 7\nfirst_name = \"JOHN QUINCY ADAMS JUNIOR\"\nbogus = \"x\"\n"
     "[korva]\nformat = 9\n",
     {"2: last_name: not a string but an integer",
      "3: first_name: 24 characters, the field holds 19", "4: bogus: unknown key",
      "6: format: format 9 is newer than this program reads (1)"}},
};

class RefusedFile : public testing::TestWithParam<Refusal> {};

// On the terminal: the messages and nothing else (no escape sequence: the terminal untouched),
// status 2, the file as it was and nothing created beside it. With --check: the same messages.
TEST_P(RefusedFile, SaysWhereAndWhyAndTouchesNothing) {
    const Refusal& c = GetParam();
    TempDir dir;
    const std::string file = dir / "return.toml";
    std::ofstream(file) << c.file;
    const FileState before = file_state(file);

    Korva k(KorvaRun().args({"--return=" + file}));
    EXPECT_EQ(k.wait_exit(), 2);
    const std::string& shown = k.received();
    EXPECT_EQ(shown.find('\x1b'), std::string::npos) << shown;
    const PlainRun checked = check_file(file);
    EXPECT_EQ(checked.status, 2);

    std::string expected_shown, expected_err;
    for (const std::string& message : c.messages) {
        expected_shown.append(file).append(":").append(message).append("\r\n");
        expected_err.append(file).append(":").append(message).append("\n");
    }
    if (c.description_follows) {
        // The parser's description ends the message: compare up to it, then one line.
        expected_shown.resize(expected_shown.size() - 2);
        expected_err.pop_back();
        ASSERT_EQ(shown.compare(0, expected_shown.size(), expected_shown), 0) << shown;
        EXPECT_EQ(shown.find("\r\n"), shown.size() - 2) << shown;
        ASSERT_EQ(checked.err.compare(0, expected_err.size(), expected_err), 0) << checked.err;
        EXPECT_EQ(checked.err.find('\n'), checked.err.size() - 1) << checked.err;
    } else {
        EXPECT_EQ(shown, expected_shown);
        EXPECT_EQ(checked.err, expected_err);
    }
    EXPECT_EQ(file_state(file), before);
    EXPECT_EQ(dir.names(), (std::set<std::string>{"return.toml"}));
}

INSTANTIATE_TEST_SUITE_P(Refusals, RefusedFile, testing::ValuesIn(refusals), CaseName());

// Checking a file that does not exist is a mistake in its name, not an empty return; nothing is
// created.
TEST(ReturnFileCheck, AMissingFileIsRefused) {
    TempDir dir;
    const std::string file = dir / "typo.toml";
    const PlainRun checked = check_file(file);
    EXPECT_EQ(checked.status, 2);
    EXPECT_EQ(checked.err, file + ": No such file or directory\n");
    EXPECT_EQ(dir.names(), std::set<std::string>{});
}

// A second program on the same file (here named by the other form of the option) is refused with
// the process that holds it, before its terminal is touched, and the file stays as it was.
TEST(ReturnFileLock, ASecondProgramOnTheSameFileIsRefused) {
    TempDir dir;
    const std::string file = dir / "return.toml";
    std::ofstream(file) << "[return]\nfirst_name = \"JOHN\"\n";
    Korva first(KorvaRun().args({"--return=" + file}));
    ASSERT_TRUE(first.past_welcome());
    const FileState before = file_state(file);

    Korva second(KorvaRun().args({"--return", file}));
    EXPECT_EQ(second.wait_exit(), 2);
    EXPECT_EQ(second.received(),
              file + ": in use by another KORVA (process " + std::to_string(first.pid()) + ")\r\n");
    EXPECT_EQ(file_state(file), before);
    EXPECT_FALSE(first.exited());
}

// How a test takes the room for a save away: a small file system of its own filled to the last
// block, or a limit on the size of the files the program writes (with SIGXFSZ ignored, so that
// a write beyond it fails instead of ending the program).
enum class NoRoom { full_device, file_size_limit };

// Sets the soft limit only (RLIM_INFINITY: as high as the hard limit), which needs no privilege.
void set_file_size_limit(pid_t program, rlim_t bytes) {
    rlimit limit{};
    if (prlimit(program, RLIMIT_FSIZE, nullptr, &limit) == 0) {
        limit.rlim_cur = std::min(bytes, limit.rlim_max);
        if (prlimit(program, RLIMIT_FSIZE, &limit, nullptr) == 0)
            return;
    }
    ADD_FAILURE() << "prlimit: " << std::strerror(errno);
}

void take_room(NoRoom how, const std::string& dir, pid_t program) {
    if (how == NoRoom::file_size_limit) {
        set_file_size_limit(program, read_file(dir + "/r.toml").size() + 8);
        return;
    }
    const int fd = open((dir + "/filler").c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    const std::string block(4096, 'x');
    while (write(fd, block.data(), block.size()) > 0) {
    }
    close(fd);
}

void give_room(NoRoom how, const std::string& dir, pid_t program) {
    if (how == NoRoom::file_size_limit) {
        set_file_size_limit(program, RLIM_INFINITY);
    } else {
        unlink((dir + "/filler").c_str());
    }
}

class FailedSave : public testing::TestWithParam<NoRoom> {
  protected:
    void SetUp() override { previous_sigxfsz_ = std::signal(SIGXFSZ, SIG_IGN); }
    void TearDown() override { std::signal(SIGXFSZ, previous_sigxfsz_); }

  private:
    void (*previous_sigxfsz_)(int) = SIG_DFL;
};

// A tmpfs of 64 KiB on a directory, unmounted again at the end of the scope.
class SmallDevice {
  public:
    explicit SmallDevice(std::string dir)
        : dir_(std::move(dir)),
          mounted_(mount("tmpfs", dir_.c_str(), "tmpfs", 0, "size=64k") == 0) {}
    ~SmallDevice() {
        if (mounted_)
            umount2(dir_.c_str(), MNT_DETACH);
    }
    SmallDevice(const SmallDevice&) = delete;
    SmallDevice& operator=(const SmallDevice&) = delete;
    bool mounted() const { return mounted_; }

  private:
    std::string dir_;
    bool mounted_;
};

// While a save fails for want of room, a box gives the reason, the old file stays as it was and
// KORVA goes on; with room again the next field saves; when the room is gone again the closing
// box says that the last changes are not saved, and the user can still quit.
TEST_P(FailedSave, IsShownAndLeavesTheOldFile) {
    const NoRoom how = GetParam();
    TempDir temp;
    const std::string dir = temp.path.string();
    std::optional<SmallDevice> device;
    if (how == NoRoom::full_device && !device.emplace(dir).mounted())
        GTEST_SKIP() << "a file system of its own cannot be mounted here";
    const int error = how == NoRoom::full_device ? ENOSPC : EFBIG;
    const std::string file = dir + "/r.toml";
    std::ofstream(file) << "[return]\nfirst_name = \"JOHN Q\"\n";

    Korva k(KorvaRun().dir(dir).args({"--return=r.toml"}));
    ASSERT_TRUE(k.past_welcome());
    const auto expect_failure_box = [&] {
        const std::string lines[] = {
            "",
            "The return could not be saved in r.toml:",
            std::strerror(error),
            "The file stays as it was; KORVA tries again after the",
            "next field.",
            "",
            "                    < PRESS ANY KEY >",
            "",
        };
        ASSERT_TRUE(k.wait_text("The return could not be saved in r.toml:"));
        k.wait_settled();
        for (int i = 0; i < 8; ++i) {
            std::string line = lines[i];
            line.resize(53, ' ');
            EXPECT_EQ(k.text(9, 9 + i, 53), line) << "row " << 9 + i;
            EXPECT_EQ(k.cell(9, 9 + i).pc_attr(), 0x70) << "row " << 9 + i;
        }
    };

    // To the home address; the first field left writes the file in the program's layout.
    press(k, "Enter", 9);
    ASSERT_TRUE(k.wait_cursor(23, 8));
    ASSERT_TRUE(k.wait_until([&] { return read_file(file).starts_with("# A KORVA return file"); },
                             "the file in the program's layout"));

    // No room for a new address: the box, and the old file as it was.
    take_room(how, dir, k.pid());
    const FileState before = file_state(file);
    k.type("1234 LONG STREET NAME APT 5");
    k.key("Enter");
    expect_failure_box();
    EXPECT_EQ(file_state(file), before);
    EXPECT_FALSE(std::filesystem::exists(file + ".tmp"));
    k.key("Enter");
    ASSERT_TRUE(k.wait_text_gone("The return could not be saved"));
    EXPECT_TRUE(k.wait_cursor(23, 10)) << "on to the city";

    // With room again, the next field left saves the address.
    give_room(how, dir, k.pid());
    k.key("Up");
    EXPECT_TRUE(k.wait_until(
        [&] {
            return read_file(file).find(stored_line(
                       "home_address", "1234 LONG STREET NAME APT 5")) != std::string::npos;
        },
        "the address saved"));
    EXPECT_FALSE(k.contains("The return could not be saved"));

    // No room again: the city is not saved, on Esc either, and the closing box says so.
    take_room(how, dir, k.pid());
    const FileState with_address = file_state(file);
    k.key("Enter");
    k.type("SPRINGFIELD IL 62701");
    k.key("Enter");
    expect_failure_box();
    k.key("Enter");
    ASSERT_TRUE(k.wait_text_gone("The return could not be saved"));
    k.key("Esc");
    expect_failure_box();
    k.key("Enter");
    ASSERT_TRUE(k.wait_text("Thank you for trying KORVA.  Press any key to quit."));
    std::string status =
        "The last changes are NOT saved in r.toml: " + std::string(strerror(error));
    status.resize(72, ' ');
    EXPECT_TRUE(k.wait_until([&] { return k.text(8, 9, 72) == status; }, "the closing line"))
        << k.text(8, 9, 72);
    k.key("Enter");
    EXPECT_EQ(k.wait_exit(), 0);
    EXPECT_EQ(file_state(file), with_address);
    EXPECT_FALSE(std::filesystem::exists(file + ".tmp"));
}

INSTANTIATE_TEST_SUITE_P(Saving, FailedSave,
                         testing::Values(NoRoom::full_device, NoRoom::file_size_limit),
                         [](const testing::TestParamInfo<NoRoom>& p) {
                             return p.param == NoRoom::full_device ? "OnAFullDevice"
                                                                   : "BeyondTheFileSizeLimit";
                         });

// Which file stands at path, and when it was written: a new value after every save.
std::pair<ino_t, long long> file_identity(const std::string& path) {
    struct stat st;
    if (stat(path.c_str(), &st) != 0)
        return {0, 0};
    return {st.st_ino, static_cast<long long>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
}

// The program is killed with SIGKILL at random moments while it saves field after field, round
// after round on the same file (written by hand at first): what it leaves always loads with the
// names every save writes, and the file, its lock and the temporary file a save was writing are
// their owner's alone, whatever the umask.
TEST(ReturnFileKill, KilledAtAnyMomentOfASaveItLeavesAFileThatLoads) {
    TempDir dir;
    const std::string file = dir / "r.toml";
    const unsigned seed = std::random_device()();
    SCOPED_TRACE("random seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> saves_before_kill(1, 8);
    std::ofstream(file) << "[return]\nfirst_name = \"JOHN\"\nlast_name = \"PUBLIC\"\n";
    struct NoUmask {
        mode_t before = umask(0);
        ~NoUmask() { umask(before); }
    } no_umask;
    for (int round = 0; round < 60 && !HasFailure(); ++round) {
        Korva k(KorvaRun().args({"--return=" + file}));
        ASSERT_TRUE(k.past_welcome()) << "round " << round;
        // A new letter in the first name, then in the last name, and so on: every field left
        // has changed and is saved. Far more keys than saves waited for are on their way when
        // the kill comes, so that it comes while the program saves or draws.
        press(k, "Enter", 3);
        constexpr int KEYS = 1000;
        for (int i = 0; i < KEYS; ++i) {
            k.type(std::string(1, static_cast<char>('A' + i % 26)));
            k.key(i % 2 == 0 ? "Down" : "Up");
        }
        // The first name ends with the letter of the last even key, the last name with the
        // letter of the last odd one: once the file holds both, every key has been dealt with.
        const std::string last_save =
            std::string("\nlast_name = \"") + static_cast<char>('A' + (KEYS - 1) % 26);
        const int wanted = saves_before_kill(random);
        int saves = 0;
        auto last = file_identity(file);
        ASSERT_TRUE(k.wait_until(
            [&] {
                if (const auto now = file_identity(file); now != last) {
                    last = now;
                    ++saves;
                }
                return saves >= wanted || read_file(file).find(last_save) != std::string::npos;
            },
            "saves"));
        k.signal(SIGKILL);
        EXPECT_EQ(k.wait_exit(), 128 + SIGKILL);

        // Loads, and holds the names that every save writes.
        const PlainRun checked = check_file(file);
        EXPECT_EQ(checked.status, 0) << "round " << round << ": " << checked.err;
        EXPECT_NE(read_file(file).find("\nfirst_name = \""), std::string::npos)
            << "round " << round;
        std::set<std::string> names = dir.names();
        if (names.erase("r.toml.tmp") == 1) {
            EXPECT_EQ(mode_of(file + ".tmp"), 0600u);
        }
        EXPECT_EQ(names, (std::set<std::string>{"r.toml", "r.toml.lock"}));
        EXPECT_EQ(mode_of(file), 0600u);
        EXPECT_EQ(mode_of(file + ".lock"), 0600u);
    }
}

} // namespace
