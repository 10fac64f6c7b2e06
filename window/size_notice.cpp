// The too-small notice: four wordings, from the full sentence down to the two sizes alone, and a
// word wrap that never cuts a size while a line can hold it.
#include "window/size_notice.h"

#include <sstream>

namespace {

// text in lines of at most width characters, broken at blanks; a longer word is split.
std::vector<std::string> wrapped(const std::string& text, size_t width) {
    std::vector<std::string> lines;
    std::istringstream words(text);
    std::string word, line;
    while (words >> word) {
        if (!line.empty() && line.size() + 1 + word.size() <= width) {
            line += " " + word;
            continue;
        }
        if (!line.empty())
            lines.push_back(line);
        while (word.size() > width) {
            lines.push_back(word.substr(0, width));
            word.erase(0, width);
        }
        line = word;
    }
    if (!line.empty())
        lines.push_back(line);
    return lines;
}

} // namespace

std::vector<std::string> size_notice_lines(int need_cols, int need_rows, int cols, int rows) {
    const std::string need = std::to_string(need_cols) + "x" + std::to_string(need_rows);
    const std::string have = std::to_string(cols) + "x" + std::to_string(rows);
    const size_t width = cols > 0 ? static_cast<size_t>(cols) : 1;
    const size_t height = rows > 0 ? static_cast<size_t>(rows) : 1;
    // The full sentence only on one line; the shorter ones wrapped.
    const struct {
        std::string text;
        size_t most_lines;
    } wordings[] = {
        {"KORVA needs a terminal of " + need + " or larger; this one is " + have + ".", 1},
        {"KORVA needs " + need + "; this one is " + have + ".", height},
        {need + " needed; " + have + " here", height},
        {need + " " + have, height},
    };
    std::vector<std::string> lines;
    for (const auto& wording : wordings) {
        lines = wrapped(wording.text, width);
        if (lines.size() <= wording.most_lines)
            return lines;
    }
    lines.resize(height);
    return lines;
}
