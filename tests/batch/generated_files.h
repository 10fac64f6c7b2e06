// The generated returns (tests/support/generated_returns.h) as the files a user would have: a
// return file per row, for --return, and temporary directories to hold them.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// The return file of one generated row: its values under their keys.
std::string generated_return_file(const std::vector<std::string>& values);

// A fresh directory, removed with everything in it at the end of the scope.
struct TempDir {
    std::filesystem::path path;
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
};

// Writes text to the file at path.
void write_text(const std::filesystem::path& path, const std::string& text);
