// What the return file tests share: a fresh directory per test, a file's bytes and modification
// time to show that it was left alone, and `korva --return=FILE --check`.
#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "tests/e2e/harness.h"
#include "tests/support/files.h"

// A file as it stands: whether it exists, its bytes and its modification time.
struct FileState {
    bool exists;
    std::string bytes;
    long long mtime_ns;
    bool operator==(const FileState&) const = default;
};

inline FileState file_state(const std::string& path) {
    struct stat st;
    if (lstat(path.c_str(), &st) != 0)
        return {false, "", 0};
    return {true, read_file(path),
            static_cast<long long>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
}

// `korva --return=path --check`: what it says and its exit status.
inline PlainRun check_file(const std::string& path) {
    return run_without_terminal({"--return=" + path, "--check"});
}

// The line `key = "text"` of a return file's text, as the program writes it.
inline std::string stored_line(const std::string& key, const std::string& text) {
    return "\n" + key + " = \"" + text + "\"\n";
}
