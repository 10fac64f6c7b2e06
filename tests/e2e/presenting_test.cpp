// What the terminal shows while the program sends only the cells that changed: a long run of
// random keys and resizes into the real program, stopped now and then to compare the terminal,
// cell by cell and with the cursor, against a repaint of the whole screen from text memory. A
// resize makes the program clear the terminal and paint every cell again without looking at what
// it sent before, and text memory does not change meanwhile; so a cell that presenting left
// stale shows before the repaint and not after it.
#include <gtest/gtest.h>

#include <cstdio>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "tests/e2e/harness.h"
#include "tests/support/case_name.h"

namespace {

struct Screen {
    int cols = 0;
    std::vector<TermCell> cells;
    int cursor_col = 0, cursor_row = 0;
    bool cursor_visible = false;
};

Screen read_screen(const Korva& k) {
    Screen s;
    s.cols = k.cols();
    for (int row = 1; row <= k.rows(); ++row)
        for (int col = 1; col <= k.cols(); ++col)
            s.cells.push_back(k.cell(col, row));
    s.cursor_col = k.cursor_col();
    s.cursor_row = k.cursor_row();
    s.cursor_visible = k.cursor_visible();
    return s;
}

bool same_cell(const TermCell& a, const TermCell& b) {
    return a.ch == b.ch && a.fg == b.fg && a.bg == b.bg && a.bold == b.bold &&
           a.reverse == b.reverse && a.underline == b.underline;
}

std::string describe(const TermCell& c) {
    char glyph[16];
    std::snprintf(glyph, sizeof glyph, "U+%04X", static_cast<unsigned>(c.ch));
    return glyph + (" fg " + std::to_string(c.fg)) + " bg " + std::to_string(c.bg) +
           (c.bold ? " bold" : "") + (c.reverse ? " reverse" : "") +
           (c.underline ? " underline" : "");
}

// Every cell and the cursor as the terminal showed them before the repaint against after it.
void expect_same_screen(const Screen& before, const Screen& after, const std::string& when) {
    ASSERT_EQ(before.cells.size(), after.cells.size()) << when;
    int stale = 0;
    for (size_t i = 0; i < before.cells.size(); ++i) {
        if (same_cell(before.cells[i], after.cells[i]))
            continue;
        if (++stale <= 10)
            ADD_FAILURE() << when << ": column " << i % before.cols + 1 << ", row "
                          << i / before.cols + 1 << " showed " << describe(before.cells[i])
                          << " where text memory holds " << describe(after.cells[i]);
    }
    EXPECT_EQ(stale, 0) << when << ": stale cells";
    EXPECT_EQ(before.cursor_col, after.cursor_col) << when;
    EXPECT_EQ(before.cursor_row, after.cursor_row) << when;
    EXPECT_EQ(before.cursor_visible, after.cursor_visible) << when;
}

// Sends keys one at a time: each is waited for until the program has read it, so that each is
// presented on its own and none is split between two reads. The program reads nothing but its
// keys and, after a resize, its own wake-up.
class OneKeyAtATime {
  public:
    explicit OneKeyAtATime(Korva& k) : k_(k) { count_from_here(); }

    template <typename Send> bool send(Send send_key) {
        send_key();
        return k_.wait_until(
            [&] {
                return k_.bytes_read() - read_before_ >= static_cast<long long>(k_.bytes_sent());
            },
            "the program to read its key", 1);
    }

    // To a size other than the present one, so that the program is told of it.
    bool resize(int rows, int cols) {
        const long long read = k_.bytes_read();
        k_.resize(rows, cols);
        if (!k_.wait_until([&] { return k_.bytes_read() > read; }, "the resize to be taken", 1))
            return false;
        count_from_here();
        return true;
    }

  private:
    void count_from_here() {
        read_before_ = k_.bytes_read() - static_cast<long long>(k_.bytes_sent());
    }

    Korva& k_;
    long long read_before_ = 0;
};

// Resizes one row taller and back, which has the program paint the whole screen again.
bool repaint_whole_screen(Korva& k, OneKeyAtATime& keys) {
    const int rows = k.rows(), cols = k.cols();
    if (!keys.resize(rows + 1, cols) || !keys.resize(rows, cols))
        return false;
    k.wait_settled();
    return true;
}

// Every key but Esc and Ctrl-C, which end the program from a Form 1040 screen. F5 prints (to
// /dev/null here); the typed characters include code page 437 letters and a block.
bool send_random_key(Korva& k, OneKeyAtATime& keys, std::mt19937& rng) {
    static const char* const named[] = {"F1",   "F2",    "F5",    "Home",     "End",  "Up",
                                        "Down", "Left",  "Right", "PgUp",     "PgDn", "Ins",
                                        "Del",  "Enter", "Tab",   "Backspace"};
    static const char* const typed[] = {"0", "1", "5", "9", ".", "-", " ", "X", "y", "é", "½", "░"};
    auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
    if (pick(100) < 45) {
        const char* text = typed[pick(static_cast<int>(std::size(typed)))];
        return keys.send([&] { k.type(text); });
    }
    const char* name = named[pick(static_cast<int>(std::size(named)))];
    return keys.send([&] { k.key(name); });
}

// Sizes to resize to: the program's own 80x25, larger ones with a margin to its right and below,
// and smaller ones that bring up the size notice.
struct Size {
    int rows, cols;
};
const Size sizes[] = {{25, 80}, {30, 100}, {26, 81}, {40, 132}, {24, 80}, {25, 79}, {20, 60}};

// Each run on a terminal of its own kind: each kind hands ncurses its cells another way.
struct Run {
    const char* name;
    unsigned seed;
    const char* setting; // on top of xterm-256color in a UTF-8 locale
};
const Run runs[] = {
    {"colour and Unicode", 1, "LC_ALL=C.UTF-8"},
    {"colour and the ASCII stand-ins", 2, "LC_ALL=C"},
    {"no colour", 3, "TERM=xterm-mono"},
};

class PresentingChanges : public testing::TestWithParam<Run> {};

TEST_P(PresentingChanges, RandomKeysAndResizesLeaveNoStaleCell) {
    std::mt19937 rng(GetParam().seed);
    Korva k(KorvaRun().args({"--printer=/dev/null"}).env(GetParam().setting));
    ASSERT_TRUE(k.past_welcome());
    k.wait_settled();
    OneKeyAtATime keys(k);
    for (int step = 1; step <= 1200; ++step) {
        if (std::uniform_int_distribution<int>(0, 99)(rng) < 2) {
            const Size s = sizes[std::uniform_int_distribution<int>(0, std::size(sizes) - 1)(rng)];
            if (s.rows != k.rows() || s.cols != k.cols()) {
                ASSERT_TRUE(keys.resize(s.rows, s.cols));
            }
        } else {
            ASSERT_TRUE(send_random_key(k, keys, rng));
        }
        if (step % 100 != 0 || k.rows() < 25 || k.cols() < 80)
            continue;
        k.wait_settled();
        const Screen shown = read_screen(k);
        ASSERT_TRUE(repaint_whole_screen(k, keys));
        expect_same_screen(shown, read_screen(k), "after step " + std::to_string(step));
        if (HasFailure())
            return;
    }
    EXPECT_FALSE(k.exited());
}

INSTANTIATE_TEST_SUITE_P(Terminals, PresentingChanges, testing::ValuesIn(runs), CaseName());

} // namespace
