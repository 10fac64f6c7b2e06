// Return files for the batch's tests (see generated_files.h).
#include "tests/batch/generated_files.h"

#include <fstream>

#include "tests/support/generated_returns.h"

std::string generated_return_file(const std::vector<std::string>& values) {
    // The same header that TYPED_RETURN in no_screen_modes_test.cpp starts with.
    std::string text = "[korva]\nformat = 1\ntax_year = 1991\n\n[return]\n";
    const auto keys = generated_keys();
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // An empty value leaves its key out of the file entirely.
        if (values[i].empty())
            continue;
        text += keys[i];
        text += " = \"";
        // Quotes and backslashes get a backslash before them: the value a"b is written as key =
        // "a\"b".
        for (const char c : values[i]) {
            if (c == '"' || c == '\\')
                text += '\\';
            text += c;
        }
        text += "\"\n";
    }
    return text;
}

void write_text(const std::filesystem::path& path, const std::string& text) {
    // Binary mode writes the bytes without any line-end translation.
    std::ofstream(path, std::ios::binary) << text;
}
