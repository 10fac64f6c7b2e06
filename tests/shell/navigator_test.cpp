// The navigator driven by scripted keys on the headless console: the Form 1040 cycle, the
// schedule and worksheet loops and where each returns, the summary from anywhere, and quitting.
// A run ends when the script runs out (the program is then waiting for a key) or at the exit.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "data/screens.h"
#include "data/tax_return.h"
#include "editor/screen_editor.h"
#include "shell/navigator.h"
#include "tests/report/recording_printer.h"
#include "tests/support/headless.h"
#include "tests/support/returns.h"
#include "window/keys.h"

namespace {

std::string K(int code) {
    return ext_key(code);
}
std::string repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i)
        out += s;
    return out;
}

void start_afresh() {
    headless_start();
    clear_return();
}

// Runs the program afresh, from its first screen, on the keys until it waits for more.
void run_until_waiting(const std::string& keys) {
    start_afresh();
    headless_keys(keys);
    EXPECT_THROW(run_navigator(), HeadlessKeysExhausted);
}

// Screen position of a field's input area.
int input_col(ScreenTable t, int field) {
    return t[field].col + static_cast<int>(std::strlen(t[field].label)) + 1;
}

void expect_cursor_on(ScreenTable t, int field) {
    EXPECT_EQ(headless_cursor_row(), t[field].row);
    EXPECT_EQ(headless_cursor_col(), input_col(t, field));
}

bool screen_shows(ScreenTable t) {
    const std::string label = t[0].label;
    return headless_text(t[0].col, t[0].row, static_cast<int>(label.size())) == label;
}

class Navigator : public testing::Test {
  protected:
    void SetUp() override { start_afresh(); }
};

TEST_F(Navigator, PageDownCyclesTheSevenScreensAndPageUpStopsAtTheFirst) {
    for (int presses : {1, 6, 7, 9}) {
        run_until_waiting(repeat(K(PCKEY_PGDN), presses));
        EXPECT_TRUE(screen_shows(form1040_screens[presses % 7])) << presses;
    }
    run_until_waiting(K(PCKEY_PGDN) + K(PCKEY_PGUP) + K(PCKEY_PGUP));
    EXPECT_TRUE(screen_shows(form1040_screens[0]));
    expect_cursor_on(form1040_screens[0], 1);
}

TEST_F(Navigator, EnterOnTheLastFieldAndUpOnTheFirstChangeScreens) {
    // Screen 6 has eight input fields: Enter past the last one wraps to screen 0.
    run_until_waiting(repeat(K(PCKEY_PGDN), 6) + repeat("\r", 7));
    EXPECT_TRUE(screen_shows(form1040_screens[6]));
    run_until_waiting(repeat(K(PCKEY_PGDN), 6) + repeat("\r", 8));
    EXPECT_TRUE(screen_shows(form1040_screens[0]));
    run_until_waiting(repeat(K(PCKEY_PGDN), 2) + K(PCKEY_UP));
    EXPECT_TRUE(screen_shows(form1040_screens[1]));
    expect_cursor_on(form1040_screens[1], 1);
}

TEST_F(Navigator, ScheduleAOpensFromTheDeductionsHeadingAndEscReturnsThere) {
    const std::string open = repeat(K(PCKEY_PGDN), 4) + K(PCKEY_F2);
    run_until_waiting(open);
    EXPECT_TRUE(screen_shows(scha_screens[0]));
    // PgDn through the three screens wraps to the first; PgUp there stays.
    run_until_waiting(open + repeat(K(PCKEY_PGDN), 3) + K(PCKEY_PGUP));
    EXPECT_TRUE(screen_shows(scha_screens[0]));
    run_until_waiting(open + K(PCKEY_PGDN));
    EXPECT_TRUE(screen_shows(scha_screens[1]));
    run_until_waiting(open + K(PCKEY_PGDN) + "\x1b");
    EXPECT_TRUE(screen_shows(form1040_screens[4]));
    expect_cursor_on(form1040_screens[4], 0);
}

TEST_F(Navigator, ScheduleBInterestIsOneScreenAndEscReturnsToLine8a) {
    const std::string to_8a = repeat(K(PCKEY_PGDN), 2) + K(PCKEY_DOWN);
    const std::string in_b = to_8a + K(PCKEY_F2) + K(PCKEY_PGDN) + K(PCKEY_PGUP);
    run_until_waiting(in_b);
    EXPECT_TRUE(screen_shows(schb_screens[0]));
    run_until_waiting(in_b + "\x1b");
    EXPECT_TRUE(screen_shows(form1040_screens[2]));
    expect_cursor_on(form1040_screens[2], 2);
}

TEST_F(Navigator, ScheduleBDividendsLoopsOverTwoScreensAndEscReturnsToLine9) {
    const std::string to_9 = repeat(K(PCKEY_PGDN), 2) + repeat(K(PCKEY_DOWN), 3);
    const std::string open = to_9 + K(PCKEY_F2);
    run_until_waiting(open);
    EXPECT_TRUE(screen_shows(schb_screens[1]));
    run_until_waiting(open + K(PCKEY_PGDN));
    EXPECT_TRUE(screen_shows(schb_screens[2]));
    run_until_waiting(open + repeat(K(PCKEY_PGDN), 2));
    EXPECT_TRUE(screen_shows(schb_screens[1]));
    run_until_waiting(open + K(PCKEY_PGUP));
    EXPECT_TRUE(screen_shows(schb_screens[1]));
    run_until_waiting(open + K(PCKEY_PGUP) + "\x1b");
    EXPECT_TRUE(screen_shows(form1040_screens[2]));
    expect_cursor_on(form1040_screens[2], 5);
}

TEST_F(Navigator, F5AndF2InsideASubScreenShowTheSameSubScreenOnTheSameField) {
    // Schedule A screen 0, field 4 (state and local taxes). F5 has no action there, and F2 opens
    // nothing from a schedule's own fields.
    const std::string open = repeat(K(PCKEY_PGDN), 4) + K(PCKEY_F2);
    run_until_waiting(open + "\r" + K(PCKEY_F5));
    EXPECT_TRUE(screen_shows(scha_screens[0]));
    expect_cursor_on(scha_screens[0], 4);
    run_until_waiting(open + K(PCKEY_F2));
    EXPECT_TRUE(screen_shows(scha_screens[0]));
    expect_cursor_on(scha_screens[0], 2);
    // In a worksheet too: the same worksheet again, and Esc still returns after line 21a.
    const std::string ws = repeat(K(PCKEY_PGDN), 3) + repeat(K(PCKEY_DOWN), 3) + "10000\r";
    run_until_waiting(ws + K(PCKEY_F5) + "\x1b");
    EXPECT_TRUE(screen_shows(form1040_screens[3]));
    expect_cursor_on(form1040_screens[3], 5);
}

TEST_F(Navigator, SummaryReturnsToTheSameScreenAndField) {
    // From Form 1040 screen 2, field 4 (line 8b), and from Schedule A screen 1, field 6.
    const std::string summary = repeat(K(PCKEY_PGDN), 2) + repeat(K(PCKEY_DOWN), 2) + K(PCKEY_F1);
    run_until_waiting(summary);
    EXPECT_EQ(headless_text(9, 2, 30), "1991 FEDERAL INCOME TAX REPORT");
    run_until_waiting(summary + "x");
    EXPECT_TRUE(screen_shows(form1040_screens[2]));
    expect_cursor_on(form1040_screens[2], 4);

    run_until_waiting(repeat(K(PCKEY_PGDN), 4) + K(PCKEY_F2) + K(PCKEY_PGDN) + repeat("\r", 3) +
                      K(PCKEY_F1) + "x");
    EXPECT_TRUE(screen_shows(scha_screens[1]));
    expect_cursor_on(scha_screens[1], 6);
}

TEST_F(Navigator, ACursorKeyClosingTheSummaryTypesNothingIntoTheField) {
    run_until_waiting(repeat(K(PCKEY_PGDN), 2) + "100" + K(PCKEY_F1) + K(PCKEY_UP));
    expect_cursor_on(form1040_screens[2], 1);
    EXPECT_EQ(headless_text(input_col(form1040_screens[2], 1), 3, 10), "       100");
}

TEST_F(Navigator, SocialSecurityWorksheetOpensWithABellAndReturnsAfterLine21a) {
    // Line 21a is field 4 of screen 3; the worksheet's Esc lands on field 5.
    const std::string open = repeat(K(PCKEY_PGDN), 3) + repeat(K(PCKEY_DOWN), 3) + "10000\r";
    run_until_waiting(open);
    EXPECT_TRUE(screen_shows(ws_ss_table));
    EXPECT_EQ(headless_bells(), 1);
    run_until_waiting(open + repeat("\r", 6) + "\x1b");
    EXPECT_TRUE(screen_shows(form1040_screens[3]));
    expect_cursor_on(form1040_screens[3], 5);
    // Leaving the worksheet recomputed the return.
    EXPECT_EQ(std::string(tax_return.f1040_21b), "         0");
}

TEST_F(Navigator, WorksheetSummaryKeepsTheReturnPosition) {
    // Business income opens the self-employed health insurance worksheet; F1 inside it comes
    // back to the worksheet, and leaving it lands after line 12 all the same.
    const std::string open = repeat(K(PCKEY_PGDN), 2) + repeat(K(PCKEY_DOWN), 6) + "2000\r";
    run_until_waiting(open);
    EXPECT_TRUE(screen_shows(ws_seh_table));
    const std::string summary = open + "12000" + K(PCKEY_F1) + "x";
    run_until_waiting(summary);
    EXPECT_TRUE(screen_shows(ws_seh_table));
    expect_cursor_on(ws_seh_table, 8);
    run_until_waiting(summary + K(PCKEY_PGDN));
    expect_cursor_on(form1040_screens[2], 10);
    EXPECT_EQ(std::string(tax_return.f1040_26), "      2000");
}

// After a good print run the screen restarts at its first input field; when nothing was printed
// (the printer not ready, or the run failed) the user stays on the field where F5 was pressed.
TEST_F(Navigator, AfterPrintingTheScreenRestartsOrKeepsTheField) {
    struct Case {
        const char* name;
        uint8_t status;
        bool fail_run;
        int field_then;
    };
    const Case cases[] = {
        {"printed", 0x90, false, 1},
        {"not ready", 0x08, false, 5},
        {"failed during the run", 0x90, true, 5},
    };
    // Line 9 is field 5 of Form 1040 screen 2; the boxes of a failure take one key.
    const std::string f5_on_line_9 =
        repeat(K(PCKEY_PGDN), 2) + repeat(K(PCKEY_DOWN), 3) + K(PCKEY_F5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        recording_printer::install();
        recording_printer::status_byte = c.status;
        recording_printer::fail_run = c.fail_run;
        run_until_waiting(f5_on_line_9 + (c.field_then == 1 ? "" : " "));
        recording_printer::uninstall();
        EXPECT_TRUE(screen_shows(form1040_screens[2]));
        expect_cursor_on(form1040_screens[2], c.field_then);
    }
}

TEST_F(Navigator, EscOnAForm1040ScreenShowsTheClosingBoxAndExitsAfterAKey) {
    const std::string quit = K(PCKEY_PGDN) + "\x1b";
    run_until_waiting(quit);
    EXPECT_EQ(headless_text(14, 4, 51), "Thank you for trying KORVA.  Press any key to quit.");
    EXPECT_EQ(headless_char(6, 3), 0xDA);
    EXPECT_EQ(headless_char(73, 5), 0xD9);
    EXPECT_EQ(headless_text(24, 1, 5), "KORVA");
    EXPECT_EQ(headless_attr(1, 1), 0x70);
    EXPECT_EQ(headless_row_text(10), std::string(80, ' ')); // the rest of the screen is blank

    start_afresh();
    headless_keys(quit + "q");
    try {
        run_navigator();
        ADD_FAILURE() << "the navigator returned";
    } catch (const HeadlessExit& e) {
        EXPECT_EQ(e.status, 0);
    } catch (const HeadlessKeysExhausted&) {
        ADD_FAILURE() << "no exit after the key";
    }
}

} // namespace
