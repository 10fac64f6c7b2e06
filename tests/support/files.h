// Files and commands as the tests see them: a temporary directory, a whole file's bytes, the
// names in a directory, a file's permission bits, and what a command writes.
#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

// The file's bytes; empty when it cannot be read.
inline std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The names in a directory, sorted.
inline std::vector<std::string> names_in(const std::filesystem::path& dir) {
    std::vector<std::string> all;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        all.push_back(entry.path().filename().string());
    std::sort(all.begin(), all.end());
    return all;
}

// The permission bits of the file a path names (a link is not followed: a link in place of a
// private file does not pass for one), or 0 when it names nothing.
inline mode_t mode_of(const std::filesystem::path& path) {
    struct stat st;
    return lstat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

// What a shell command writes on its standard output.
inline std::string command_output(const std::string& command) {
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buf[4096];
        for (size_t n; (n = std::fread(buf, 1, sizeof buf, pipe)) > 0;)
            out.append(buf, n);
        pclose(pipe);
    }
    return out;
}

// A directory of its own for a test, removed with everything in it at the end. It can be read
// by every user, since the program may run as another one.
struct TempDir {
    std::filesystem::path path;
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "korva-test-XXXXXX");
        if (mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error("cannot make a temporary directory in " + pattern);
        path = pattern;
        chmod(pattern.c_str(), 0755);
    }
    ~TempDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    std::string operator/(const std::string& name) const { return (path / name).string(); }
    // The names in the directory.
    std::set<std::string> names() const {
        const std::vector<std::string> all = names_in(path);
        return {all.begin(), all.end()};
    }
};
