// Putting a new file in place of another: private mode whatever the umask, a whole replacement
// in one rename, the target of a symbolic link replaced, a stale temporary file never followed,
// and nothing changed or left behind when it cannot be done.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "files/replace_file.h"
#include "tests/support/files.h"

namespace {

namespace fs = std::filesystem;

class ReplaceFile : public testing::Test {
  protected:
    TempDir temp;
    const fs::path dir = temp.path;

    // The names in the directory: no temporary file may stay behind.
    std::vector<std::string> names() const { return names_in(dir); }
};

TEST_F(ReplaceFile, NewFileIsPrivate) {
    const fs::path out = dir / "out.pdf";
    const mode_t umask_before = umask(0);
    ASSERT_EQ("", replace_file(out, "new"));
    umask(umask_before);
    EXPECT_EQ(read_file(out), "new");
    EXPECT_EQ(mode_of(out), 0600u);
    EXPECT_EQ(names(), std::vector<std::string>{"out.pdf"});
}

// An older, longer, world-readable file is replaced whole, not overwritten in place: a reader
// that has it open keeps the old bytes.
TEST_F(ReplaceFile, ExistingFileIsReplacedWhole) {
    const fs::path out = dir / "out.pdf";
    std::ofstream(out) << "an older and longer file";
    chmod(out.c_str(), 0644);
    std::ifstream reader(out);
    ASSERT_EQ("", replace_file(out, "new"));
    EXPECT_EQ(read_file(out), "new");
    EXPECT_EQ(mode_of(out), 0600u);
    std::string old;
    std::getline(reader, old);
    EXPECT_EQ(old, "an older and longer file");
    EXPECT_EQ(names(), std::vector<std::string>{"out.pdf"});
}

TEST_F(ReplaceFile, SymbolicLinkKeepsPointingAtTheNewFile) {
    fs::create_directory(dir / "records");
    std::ofstream(dir / "records" / "1991.pdf") << "old";
    fs::create_symlink("records/1991.pdf", dir / "latest.pdf");
    ASSERT_EQ("", replace_file(dir / "latest.pdf", "new"));
    EXPECT_TRUE(fs::is_symlink(dir / "latest.pdf"));
    EXPECT_EQ(read_file(dir / "records" / "1991.pdf"), "new");
    EXPECT_EQ(names(), (std::vector<std::string>{"latest.pdf", "records"}));
}

TEST_F(ReplaceFile, FailuresChangeNothing) {
    fs::create_directory(dir / "taken");
    mkfifo((dir / "fifo").c_str(), 0600);
    const std::vector<std::string> before = names();
    EXPECT_NE("", replace_file(dir / "taken", "new"));         // a directory
    EXPECT_NE("", replace_file(dir / "fifo", "new"));          // not a plain file
    EXPECT_NE("", replace_file(dir / "missing" / "x", "new")); // no such directory
    EXPECT_TRUE(fs::is_directory(dir / "taken"));
    EXPECT_EQ(names(), before);
    if (geteuid() != 0) { // root writes into any directory
        chmod(dir.c_str(), 0500);
        EXPECT_NE("", replace_file(dir / "out.pdf", "new"));
        chmod(dir.c_str(), 0700);
        EXPECT_EQ(names(), before);
    }
}

// A temporary file left by a crash, even a link planted in its place, is replaced and never
// followed.
TEST_F(ReplaceFile, AStaleTemporaryIsNotFollowed) {
    const fs::path out = dir / "r.toml";
    std::ofstream(out) << "old";
    std::ofstream(dir / "elsewhere") << "not to be touched";
    fs::create_symlink(dir / "elsewhere", dir / "r.toml.tmp");
    ASSERT_EQ("", replace_file(out, "new"));
    EXPECT_EQ(read_file(out), "new");
    EXPECT_EQ(read_file(dir / "elsewhere"), "not to be touched");
    EXPECT_EQ(names(), (std::vector<std::string>{"elsewhere", "r.toml"}));
}

// When the temporary file cannot be made, the reason is given and the old file stays.
TEST_F(ReplaceFile, AFailureSaysWhyAndLeavesTheOldFile) {
    const fs::path out = dir / "r.toml";
    std::ofstream(out) << "old";
    fs::create_directory(dir / "r.toml.tmp");
    std::ofstream(dir / "r.toml.tmp" / "x") << "a directory that cannot be removed";
    EXPECT_EQ(replace_file(out, "new"), "File exists");
    EXPECT_EQ(read_file(out), "old");
    fs::create_directory(dir / "sub");
    EXPECT_EQ(replace_file(dir / "sub", "new"), "not a regular file");
    EXPECT_EQ(replace_file(dir / "missing" / "x", "new"), "No such file or directory");
}

} // namespace
