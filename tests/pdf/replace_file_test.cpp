// Putting a new file in place of another: private mode, a whole replacement in one rename, the
// target of a symbolic link replaced, and nothing left behind when it cannot be done.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "pdf/replace_file.h"
#include "tests/support/files.h"

namespace {

namespace fs = std::filesystem;

class ReplaceFile : public testing::Test {
  protected:
    fs::path dir;

    void SetUp() override {
        std::string templ = testing::TempDir() + "korva-replace-XXXXXX";
        ASSERT_NE(mkdtemp(templ.data()), nullptr);
        dir = templ;
    }
    void TearDown() override { fs::remove_all(dir); }

    // The names in the directory: no temporary file may stay behind.
    std::vector<std::string> names() const {
        std::vector<std::string> all;
        for (const auto& entry : fs::directory_iterator(dir))
            all.push_back(entry.path().filename().string());
        std::sort(all.begin(), all.end());
        return all;
    }
};

mode_t mode_of(const fs::path& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

TEST_F(ReplaceFile, NewFileIsPrivate) {
    const fs::path out = dir / "out.pdf";
    ASSERT_TRUE(replace_file_privately(out, "new"));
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
    ASSERT_TRUE(replace_file_privately(out, "new"));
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
    ASSERT_TRUE(replace_file_privately(dir / "latest.pdf", "new"));
    EXPECT_TRUE(fs::is_symlink(dir / "latest.pdf"));
    EXPECT_EQ(read_file(dir / "records" / "1991.pdf"), "new");
    EXPECT_EQ(names(), (std::vector<std::string>{"latest.pdf", "records"}));
}

TEST_F(ReplaceFile, FailuresChangeNothing) {
    fs::create_directory(dir / "taken");
    mkfifo((dir / "fifo").c_str(), 0600);
    const std::vector<std::string> before = names();
    EXPECT_FALSE(replace_file_privately(dir / "taken", "new"));         // a directory
    EXPECT_FALSE(replace_file_privately(dir / "fifo", "new"));          // not a plain file
    EXPECT_FALSE(replace_file_privately(dir / "missing" / "x", "new")); // no such directory
    EXPECT_TRUE(fs::is_directory(dir / "taken"));
    EXPECT_EQ(names(), before);
    if (geteuid() != 0) { // root writes into any directory
        chmod(dir.c_str(), 0500);
        EXPECT_FALSE(replace_file_privately(dir / "out.pdf", "new"));
        chmod(dir.c_str(), 0700);
        EXPECT_EQ(names(), before);
    }
}

} // namespace
