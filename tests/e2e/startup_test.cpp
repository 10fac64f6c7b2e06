// Start-up end to end: the welcome box where it belongs on a real terminal, the keys that close
// it, the ways out and the terminal left usable after each, and the terminal checks (not a
// terminal, too small, resized, odd display options).
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <string>

#include "tests/e2e/harness.h"
#include "tests/support/case_name.h"

namespace {

// The welcome prompt, used both as the sign that the box is up and as panel text: placed at column
// 18 inside the panel, it lands at screen column 2 + 4 + 1 + 17 = 24 on row 12, which the test
// below reads back.
const char* const press_any_key = "<< PRESS ANY KEY TO CONTINUE >>";

// The welcome box's window frame and its 68-character panel, cell by cell.
void expect_welcome_box(const Korva& k, bool colour = true) {
    // Cells are compared as CP437 codes through cp437_text and cell().cp437(), so the same
    // expectations hold whatever characters the terminal was sent to draw them.
    const std::string h66(66, '\xC4');
    EXPECT_EQ(k.cp437_text(1, 1, 80), "\xDA" + std::string(78, '\xC4') + "\xBF");
    // Rows 2 to 15 carry only the left and right edges at columns 1 and 80; rows 1 and 16 are the
    // top and bottom edges.
    for (int row = 2; row <= 15; ++row) {
        EXPECT_EQ(k.cell(1, row).cp437(), 0xB3) << "row " << row;
        EXPECT_EQ(k.cell(80, row).cp437(), 0xB3) << "row " << row;
    }
    EXPECT_EQ(k.cp437_text(1, 16, 80), "\xC0" + std::string(78, '\xC4') + "\xD9");

    // Builds one inner panel line: a 66-space run with the text overlaid from the 1-based position
    // `at`, closed by an edge byte on each side, 68 bytes in all.
    auto content = [](const std::string& text, int at) {
        std::string line(66, ' ');
        line.replace(static_cast<size_t>(at - 1), text.size(), text);
        return "\xB3" + line + "\xB3";
    };
    const std::string panel[] = {
        "\xDA" + h66 + "\xBF",
        content("Thank you for trying KORVA.  This program will allow you to", 3),
        content("", 1),
        content("prepare your 1040 federal income tax return for 1991 and will", 3),
        content("", 1),
        content("print an IRS-approved version of the Schedule A and Schedule B.", 3),
        content("", 1),
        "\xC3" + h66 + "\xB4",
        content("", 1),
        content(press_any_key, 18),
        "\xC0" + h66 + "\xD9",
    };
    // The 11 panel lines fill rows 3 to 13. Inside the 78 columns between the window edges, each
    // sits after 4 spaces and before 6, so 4 + 68 + 6 = 78 and the panel spans screen columns 6 to
    // 73.
    for (int i = 0; i < 11; ++i) {
        int row = 3 + i;
        EXPECT_EQ(k.cp437_text(2, row, 78), "    " + panel[i] + "      ") << "row " << row;
    }
    // Row 2 above the panel and rows 14 and 15 below it, inside the window, must be wholly blank.
    EXPECT_EQ(k.cp437_text(2, 2, 78), std::string(78, ' '));
    EXPECT_EQ(k.cp437_text(2, 14, 78), std::string(78, ' '));
    EXPECT_EQ(k.cp437_text(2, 15, 78), std::string(78, ' '));
    // Nothing is drawn under the window: rows 17 to 25 are 80 spaces each.
    for (int row = 17; row <= 25; ++row)
        EXPECT_EQ(k.cp437_text(1, row, 80), std::string(80, ' ')) << "row " << row;
    // Normal attribute throughout: light grey on black, or plain text without colour.
    for (auto [col, row] : {std::pair{1, 1}, {40, 8}, {80, 16}, {24, 12}}) {
        // The sample cells cover a corner, a panel line, the bottom edge and the prompt's first
        // cell. Without colour, fg and bg read -1 while pc_attr still gives the normal attribute.
        EXPECT_EQ(k.cell(col, row).pc_attr(), 0x07) << col << "," << row;
        EXPECT_EQ(k.cell(col, row).fg, colour ? 7 : -1);
        EXPECT_EQ(k.cell(col, row).bg, colour ? 0 : -1);
        EXPECT_FALSE(k.cell(col, row).reverse);
    }
}

TEST(Welcome, BoxAndPanelStandAtTheirColumnsAndRows) {
    Korva k;
    ASSERT_TRUE(k.wait_text(press_any_key));
    k.wait_settled();
    expect_welcome_box(k);
    EXPECT_EQ(k.text(24, 12, 31), press_any_key);
    // Read back as terminal text rather than CP437 codes, the frame's top-left corner comes
    // through as Unicode line drawing.
    EXPECT_EQ(k.text(1, 1, 3), "┌──");
    // The cursor waits in the box, after the last panel line, as the normal underline.
    EXPECT_TRUE(k.wait_cursor(74, 13));
    EXPECT_TRUE(k.cursor_visible());
    EXPECT_EQ(k.cursor_shape(), 2);
    EXPECT_TRUE(k.alt_screen());
}

TEST(Welcome, WithoutAUnicodeLocaleTheFrameIsDrawnWithLineDrawingCharacters) {
    // Under the C locale the frame is drawn another way, yet the cells must map to the same CP437
    // codes as with a Unicode locale.
    Korva k(KorvaRun().env("LC_ALL=C"));
    ASSERT_TRUE(k.wait_text(press_any_key));
    k.wait_settled();
    expect_welcome_box(k);
}

TEST(Welcome, OnATerminalWithoutColourTheInputFieldsShowInReverseVideo) {
    Korva k(KorvaRun().env("TERM=xterm-mono"));
    ASSERT_TRUE(k.wait_text(press_any_key));
    k.wait_settled();
    expect_welcome_box(k, false);
    k.key("Enter");
    ASSERT_TRUE(k.wait_text_gone(press_any_key));
    k.wait_settled();
    // The cursor waits in the first input field, drawn in the monochrome reverse attribute.
    TermCell field = k.cell(k.cursor_col(), k.cursor_row());
    EXPECT_TRUE(field.reverse);
    EXPECT_EQ(field.fg, -1);
    EXPECT_EQ(field.pc_attr(), 0x70);
}

// One key to close the welcome box: `name` names the test case and `key` is either a named key or
// literal text.
struct ClosingKey {
    const char* name;
    const char* key;
};

class WelcomeClosesOn : public testing::TestWithParam<ClosingKey> {};

TEST_P(WelcomeClosesOn, TheKey) {
    Korva k;
    ASSERT_TRUE(k.wait_text(press_any_key));
    // A one-character value such as "x" or " " is typed as text; anything longer is sent as a
    // named key.
    if (std::string(GetParam().key).size() == 1)
        k.type(GetParam().key);
    else
        k.key(GetParam().key);
    EXPECT_TRUE(k.wait_text_gone(press_any_key));
    // Closing the welcome box must not end the program, Esc included.
    EXPECT_FALSE(k.exited());
}

INSTANTIATE_TEST_SUITE_P(Keys, WelcomeClosesOn,
                         testing::Values(ClosingKey{"Enter", "Enter"}, ClosingKey{"Letter", "x"},
                                         ClosingKey{"F1", "F1"}, ClosingKey{"Esc", "Esc"},
                                         ClosingKey{"PgDn", "PgDn"}, ClosingKey{"Space", " "}),
                         CaseName());

// Esc on the first screen asks first; only the key after "Press any key to quit" ends the run with
// status 0.
TEST(Exit, QuittingFromTheFirstScreenEndsWithStatusZero) {
    Korva k;
    ASSERT_TRUE(k.wait_text(press_any_key));
    k.key("Enter");
    ASSERT_TRUE(k.wait_text_gone(press_any_key));
    k.wait_settled();
    k.key("Esc");
    ASSERT_TRUE(k.wait_text("Press any key to quit"));
    k.key("Enter");
    EXPECT_EQ(k.wait_exit(), 0);
    expect_terminal_given_back(k);
}

TEST(Exit, CtrlCEndsAtOnceWithStatus130) {
    Korva k;
    ASSERT_TRUE(k.wait_text(press_any_key));
    // Ctrl-C arrives as a key through the terminal, not as a signal sent to the process, and still
    // ends with 130.
    k.key("CtrlC");
    EXPECT_EQ(k.wait_exit(), 130);
    expect_terminal_given_back(k);
}

struct ExitSignal {
    const char* name;
    int sig;
    int status;
};

class ExitOnSignal : public testing::TestWithParam<ExitSignal> {};

TEST_P(ExitOnSignal, LeavesTheTerminalUsable) {
    Korva k;
    ASSERT_TRUE(k.wait_text(press_any_key));
    k.wait_settled();
    k.signal(GetParam().sig);
    EXPECT_EQ(k.wait_exit(), GetParam().status);
    expect_terminal_given_back(k);
}

// Besides the ending signals, SIGSEGV and SIGABRT must give the terminal back too, ending with 128
// plus the signal number.
INSTANTIATE_TEST_SUITE_P(Signals, ExitOnSignal,
                         testing::Values(ExitSignal{"Interrupt", SIGINT, 130},
                                         ExitSignal{"Terminate", SIGTERM, 128 + SIGTERM},
                                         ExitSignal{"HangUp", SIGHUP, 128 + SIGHUP},
                                         ExitSignal{"Segfault", SIGSEGV, 128 + SIGSEGV},
                                         ExitSignal{"Abort", SIGABRT, 128 + SIGABRT}),
                         CaseName());

TEST(Terminal, WithoutATerminalKorvaSaysSoAndEndsWithStatusTwo) {
    // The run has no terminal at all; the refusal goes to standard error and nothing to standard
    // output.
    PlainRun r = run_without_terminal({});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, "korva: standard input and output must be a terminal\n");
    EXPECT_EQ(r.out, "");
}

TEST(Terminal, ATerminalTypeThatCannotShowTheScreenIsRefusedUntouched) {
    // Each refused type is run on a real terminal: status 2, the message padded with spaces to 80
    // columns on row 1, and the alternate screen never entered.
    struct {
        const char* term;
        const char* message;
    } cases[] = {{"dumb", "korva: the terminal type \"dumb\" cannot place the cursor"},
                 {"no-such-terminal", "korva: cannot use the terminal type \"no-such-terminal\""}};
    for (const auto& c : cases) {
        Korva k(KorvaRun().env(std::string("TERM=") + c.term));
        EXPECT_EQ(k.wait_exit(), 2) << c.term;
        EXPECT_EQ(k.row_text(1), c.message + std::string(80 - std::strlen(c.message), ' '));
        EXPECT_FALSE(k.alt_screen());
    }
}

TEST(Terminal, HelpAndVersionNeedNoTerminal) {
    // Both options answer and end before any terminal check, so they work without a terminal.
    PlainRun help = run_without_terminal({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("Usage: korva"), std::string::npos);
    EXPECT_NE(help.out.find("--printer=DEST"), std::string::npos);
    EXPECT_EQ(help.err, "");
    PlainRun version = run_without_terminal({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "korva 1.0.0\n");
}

TEST(Terminal, TooSmallShowsANoticeUntilEnlargedAndKeysWait) {
    // size takes rows then columns, while the notice shows columns by rows, so size(20, 70) reads
    // "70x20".
    Korva k(KorvaRun().size(20, 70));
    ASSERT_TRUE(k.wait_text("KORVA needs a terminal of 80x25 or larger; this one is 70x20."));
    // A key pressed while the notice is up is answered by exactly one bell and is not acted on.
    k.type("x"); // not acted on while the screen cannot be seen: the bell answers
    ASSERT_TRUE(k.wait_until([&] { return k.bells() == 1; }, "the bell"));
    k.resize(25, 80);
    ASSERT_TRUE(k.wait_text(press_any_key));
    k.wait_settled();
    expect_welcome_box(k);
}

// On a narrow terminal a shorter notice is wrapped, both sizes whole.
TEST(Terminal, TooSmallNoticeFitsANarrowTerminal) {
    // At 20 columns the notice uses its short wording, wrapped at a word boundary and padded to
    // 20. At 12 columns by 3 rows it takes three full lines.
    Korva k(KorvaRun().size(10, 20));
    ASSERT_TRUE(k.wait_text("this one is 20x10.")); // the last line: the notice is whole
    EXPECT_EQ(k.row_text(1), "KORVA needs 80x25;  ");
    EXPECT_EQ(k.row_text(2), "this one is 20x10.  ");
    k.resize(3, 12);
    ASSERT_TRUE(k.wait_text("one is 12x3."));
    EXPECT_EQ(k.row_text(1), "KORVA needs ");
    EXPECT_EQ(k.row_text(2), "80x25; this ");
    EXPECT_EQ(k.row_text(3), "one is 12x3.");
}

TEST(Terminal, ResizingRedrawsTheScreenInTheTopLeftCorner) {
    Korva k;
    ASSERT_TRUE(k.wait_text(press_any_key));
    // Losing one row is enough to bring up the notice. Growing past 80x25 shows the box in the
    // top-left corner, leaving columns 81 to 100 blank.
    k.resize(24, 80);
    ASSERT_TRUE(k.wait_text("this one is 80x24."));
    k.resize(30, 100);
    ASSERT_TRUE(k.wait_text(press_any_key));
    k.wait_settled();
    expect_welcome_box(k);
    EXPECT_EQ(k.cp437_text(81, 1, 20), std::string(20, ' '));
    k.resize(24, 80);
    ASSERT_TRUE(k.wait_text("this one is 80x24."));
    k.resize(25, 80);
    ASSERT_TRUE(k.wait_text(press_any_key));
    k.wait_settled();
    expect_welcome_box(k);
}

// A resize while the rest of a key's sequence is on its way does not end the Esc delay early:
// Esc, a resize, then "[B" within the delay is Down, not Esc (which would open the closing box).
// The program reads the Esc and repaints for the resize before the rest comes; a try whose bytes
// took longer than the delay to send, on a busy machine, proves nothing and is made again.
TEST(Terminal, AResizeDuringAKeysSequenceLeavesTheKeyWhole) {
    // Up to five tries; a try that took too long starts a new program.
    for (int attempt = 0; attempt < 5; ++attempt) {
        Korva k;
        ASSERT_TRUE(k.past_welcome());
        ASSERT_TRUE(k.wait_cursor(50, 2)) << "on the first field";
        // Counts are taken first so each wait sees only what comes after the Esc: the program
        // reading input, then a repaint arriving.
        const long long read_before = k.bytes_read();
        k.send_bytes("\x1b");
        ASSERT_TRUE(k.wait_until([&] { return k.bytes_read() > read_before; }, "the Esc read", 1));
        const auto esc_read = std::chrono::steady_clock::now();
        const std::size_t drawn_before = k.bytes_received();
        k.resize(26, 80);
        ASSERT_TRUE(k.wait_until([&] { return k.bytes_received() > drawn_before; },
                                 "the repaint after the resize", 1));
        k.send_unpaced("[B");
        // If more than 15 ms passed since the Esc was read, the "[B" may have come after the
        // delay, and the result says nothing.
        if (std::chrono::steady_clock::now() - esc_read > std::chrono::milliseconds(15))
            continue;
        // Down moves the cursor on row 2 from the first field at column 50 to the next at 68.
        EXPECT_TRUE(k.wait_cursor(68, 2)) << "Down moved to the next field";
        EXPECT_FALSE(k.contains("Thank you for trying KORVA."));
        return;
    }
    GTEST_SKIP() << "the machine was too busy to send a key within the Esc delay";
}

struct SizeOption {
    const char* name;
    const char* arg;
    const char* notice; // empty: the screen fits 80x25
};

class DisplaySizeOption : public testing::TestWithParam<SizeOption> {};

TEST_P(DisplaySizeOption, IsTakenOrIgnored) {
    // An unknown argument and an unknown option are passed with every case; a result that matches
    // the display size option alone shows both are ignored.
    Korva k(KorvaRun().args({GetParam().arg, "unknown-argument", "--no-such-option"}));
    // An empty notice means the case expects the normal welcome box instead.
    if (*GetParam().notice) {
        EXPECT_TRUE(k.wait_text(GetParam().notice));
        return;
    }
    ASSERT_TRUE(k.wait_text(press_any_key));
    k.wait_settled();
    expect_welcome_box(k);
}

// "R:30" raises the needed rows to 30, and "c=132" shows the lower-case letter and "=" are
// accepted. Values that are huge, negative, zero or too few columns, and the "B" option, leave the
// 80x25 box as usual.
INSTANTIATE_TEST_SUITE_P(
    Options, DisplaySizeOption,
    testing::Values(SizeOption{"MoreRows", "R:30", "KORVA needs a terminal of 80x30"},
                    SizeOption{"MoreColumnsLowerCase", "c=132", "KORVA needs a terminal of 132x25"},
                    SizeOption{"HugeRowsIgnored", "R:9999", ""},
                    SizeOption{"NegativeRowsIgnored", "R:-5", ""},
                    SizeOption{"TooFewColumnsIgnored", "C:2", ""},
                    SizeOption{"ZeroIgnored", "R:0", ""},
                    SizeOption{"MonochromeModeStillShowsTheBox", "B", ""}),
    CaseName());

} // namespace
