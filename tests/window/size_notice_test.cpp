// The too-small notice at every terminal size up to the screen's: its lines fit the width and
// the rows, and the size needed and the size there are both in it, each whole on a line whenever
// a line can hold it; the full sentence stays where it fits on one line.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "window/size_notice.h"

namespace {

bool has_line_with(const std::vector<std::string>& lines, const std::string& text) {
    for (const std::string& line : lines)
        if (line.find(text) != std::string::npos)
            return true;
    return false;
}

TEST(SizeNotice, FitsEveryTerminalAndAlwaysShowsBothSizes) {
    for (int rows = 1; rows <= 30; ++rows) {
        for (int cols = 1; cols <= 90; ++cols) {
            const std::vector<std::string> lines = size_notice_lines(80, 25, cols, rows);
            const std::string need = "80x25";
            const std::string have = std::to_string(cols) + "x" + std::to_string(rows);
            const std::string where = std::to_string(cols) + "x" + std::to_string(rows);
            ASSERT_FALSE(lines.empty()) << where;
            EXPECT_LE(lines.size(), static_cast<size_t>(rows)) << where;
            std::string joined;
            for (const std::string& line : lines) {
                EXPECT_LE(line.size(), static_cast<size_t>(cols)) << where;
                joined += line;
            }
            // Room for the two sizes alone: each on its own line, or both on one.
            const size_t width = static_cast<size_t>(cols);
            const bool room = (rows >= 2 && width >= std::max(need.size(), have.size())) ||
                              width >= need.size() + 1 + have.size();
            if (room) {
                EXPECT_TRUE(has_line_with(lines, need)) << where;
                EXPECT_TRUE(has_line_with(lines, have)) << where;
            }
        }
    }
}

TEST(SizeNotice, WordingsFromTheFullSentenceDown) {
    struct Case {
        int cols, rows;
        std::vector<std::string> lines;
    } cases[] = {
        {70, 20, {"KORVA needs a terminal of 80x25 or larger; this one is 70x20."}},
        {20, 10, {"KORVA needs 80x25;", "this one is 20x10."}},
        {12, 3, {"KORVA needs", "80x25; this", "one is 12x3."}},
        {13, 2, {"80x25 needed;", "13x2 here"}},
        {20, 1, {"80x25 20x1"}},
        {5, 2, {"80x25", "5x2"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(size_notice_lines(80, 25, c.cols, c.rows), c.lines) << c.cols << "x" << c.rows;
}

} // namespace
