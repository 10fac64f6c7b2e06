// The generated returns (tests/support/generated_returns.h) as the files a user would have: a
// return file per row, for --return (in the tests' temporary directories, tests/support/files.h).
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/files.h"

// The return file of one generated row: its values under their keys.
std::string generated_return_file(const std::vector<std::string>& values);

// Writes text to the file at path.
void write_text(const std::filesystem::path& path, const std::string& text);
