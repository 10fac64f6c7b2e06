// Shared by the editor's tests on the headless console: running the editor or field entry on
// scripted keys until they return or the script runs out (the program then waits for a key,
// with whatever box is open still on the screen), and checking a message box cell by cell.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "editor/screen_editor.h"
#include "tests/support/headless.h"

// One key as the console delivers it: an extended key is 0 then its code.
inline std::string X(int code) {
    return ext_key(code);
}

// The result of running until a return or until the keys run out (waiting is then true).
template <typename R> struct KeyRunOf {
    bool waiting = false;
    R result{};
};

template <typename F> auto run_on_keys(std::string_view keys, F body) {
    using Run = KeyRunOf<decltype(body())>;
    headless_keys(keys);
    try {
        return Run{false, body()};
    } catch (const HeadlessKeysExhausted&) {
        return Run{true, {}};
    }
}

using KeyRun = KeyRunOf<EditorResult>;

inline KeyRun run_screen(ScreenTable table, int16_t start, std::string_view keys) {
    return run_on_keys(keys, [&] { return edit_screen(table, start); });
}

struct BoxText {
    int col, row; // inside the box, 1-based
    const char* text;
};

// A box opened at (col, row) with an interior of width x height, framed with the single-line
// set in frame_attr, its lines in reverse video at their places.
inline void expect_box(int col, int row, int width, int height, uint8_t frame_attr,
                       const std::vector<BoxText>& lines) {
    const int left = col - 1, right = col + width, top = row - 1, bottom = row + height;
    EXPECT_EQ(headless_char(left, top), 0xDA);
    EXPECT_EQ(headless_char(right, top), 0xBF);
    EXPECT_EQ(headless_char(left, bottom), 0xC0);
    EXPECT_EQ(headless_char(right, bottom), 0xD9);
    EXPECT_EQ(headless_char(col, top), 0xC4);
    EXPECT_EQ(headless_char(left, row), 0xB3);
    EXPECT_EQ(headless_attr(left, top), frame_attr);
    EXPECT_EQ(headless_attr(right, bottom), frame_attr);
    for (const BoxText& line : lines) {
        int n = static_cast<int>(std::strlen(line.text));
        int c = col + line.col - 1, r = row + line.row - 1;
        EXPECT_EQ(headless_text(c, r, n), line.text) << "at column " << c << ", row " << r;
        for (int i = 0; i < n; ++i)
            EXPECT_EQ(headless_attr(c + i, r), 0x70) << "at column " << c + i << ", row " << r;
    }
}
