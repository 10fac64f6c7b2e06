// The screen editor driven by scripted keys: where each key takes the cursor, which keys leave
// the screen and how, which field the editor names to come back to, how the error boxes, the
// capital gain question and the worksheet requests change that, and text_attr given back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/screens.h"
#include "data/tax_return.h"
#include "editor_harness.h"
#include "tests/support/headless.h"
#include "tests/support/returns.h"
#include "window/keys.h"
#include "window/video.h"

namespace {

// A shorter name for the global return.
TaxReturn& r = tax_return;
const std::string ESC = "\x1b";

// Form 1040 screen 2: 1 is line 7, 2 line 8a, 5 line 9, 8 line 11, 9 line 12, 10 line 13,
// 11 line 14, 16 line 17b (the last).
ScreenTable income = form1040_screens[2];

// Every test starts with a fresh headless console and an empty return.
class ScreenEditor : public ::testing::Test {
  protected:
    void SetUp() override {
        headless_start();
        clear_return();
    }

    // Every script is used up: a key left over means the editor left earlier than expected.
    void TearDown() override { EXPECT_EQ(headless_keys_left(), 0u); }

    // Only a shorter name for run_screen, used where the start field is a plain number.
    KeyRun run_at(ScreenTable table, int16_t field, const std::string& keys) {
        return run_screen(table, field, keys);
    }
};

// Enter moves from field 1 to field 2, and Down from field 2 to field 4 over display-only field 3;
// Esc then names field 4.
TEST_F(ScreenEditor, EnterAndDownMoveOnAndLeaveAfterTheLastField) {
    KeyRun run = run_screen(income, FIRST_INPUT, "\r" + X(PCKEY_DOWN) + ESC);
    EXPECT_EQ(run.result.exit, EditorExit::esc);
    EXPECT_EQ(run.result.field, 4) << "line 7, then 8a, then 8b: the display-only line is skipped";

    // Enter in the last field checks it: 12.5 is stored as 13 right-aligned in 10 columns, and the
    // screen is left with enter.
    run = run_at(income, 16, "12.5\r");
    EXPECT_EQ(run.result.exit, EditorExit::enter);
    EXPECT_STREQ(r.f1040_17b, "        13") << "the last field is checked before leaving";
    EXPECT_EQ(run.result.field, 16) << "not changed by leaving past the end";

    run = run_at(income, 16, X(PCKEY_DOWN));
    EXPECT_EQ(run.result.exit, EditorExit::down);
}

// Up from field 5 lands on field 4, and Up from the first input field leaves the screen with up.
TEST_F(ScreenEditor, UpMovesBackAndLeavesBeforeTheFirstField) {
    KeyRun run = run_at(income, 5, X(PCKEY_UP) + ESC);
    EXPECT_EQ(run.result.exit, EditorExit::esc);
    EXPECT_EQ(run.result.field, 4);
    run = run_screen(income, FIRST_INPUT, X(PCKEY_UP));
    EXPECT_EQ(run.result.exit, EditorExit::up);
}

// Each of these keys checks the typed 7 and stores it right-aligned before leaving, and names
// field 8 to come back to.
TEST_F(ScreenEditor, KeysThatLeaveTheScreenRememberTheField) {
    const std::pair<int, EditorExit> leaving[] = {
        {PCKEY_PGUP, EditorExit::pgup},
        {PCKEY_PGDN, EditorExit::pgdn},
        {PCKEY_F1, EditorExit::f1},
        {PCKEY_F5, EditorExit::f5},
    };
    for (auto [key, exit] : leaving) {
        SCOPED_TRACE(key);
        KeyRun run = run_at(income, 8, "7" + X(key));
        EXPECT_EQ(run.result.exit, exit);
        EXPECT_EQ(run.result.field, 8);
        EXPECT_STREQ(r.f1040_11, "         7") << "the field was checked";
    }
}

// Esc leaves without the number check, so "12a" is stored unconverted and no box or bell comes.
TEST_F(ScreenEditor, EscLeavesWithoutCheckingAndKeepsTheTextAsTyped) {
    KeyRun run = run_at(income, 1, "12a" + ESC);
    EXPECT_EQ(run.result.exit, EditorExit::esc);
    EXPECT_STREQ(r.f1040_7, "12a");
    EXPECT_EQ(run.result.field, 1);
    EXPECT_EQ(headless_bells(), 0);
}

// 12a is not a number, so the leaving key first brings an error box, which k closes. Enter and
// Down then keep the editor on field 2 and Up moves it to field 1, so Esc has to follow. PgUp,
// PgDn, F1, F5 and F2 still leave naming field 2.
TEST_F(ScreenEditor, AfterAnErrorBoxEnterAndDownStayWhileOtherKeysStillLeave) {
    struct Case {
        std::string key;
        EditorExit exit;    // how the screen is left once the box is answered (esc: Esc typed next)
        int16_t field_then; // the field named afterwards
    };
    const Case cases[] = {
        {"\r", EditorExit::esc, 2},           {X(PCKEY_DOWN), EditorExit::esc, 2},
        {X(PCKEY_UP), EditorExit::esc, 1},    {X(PCKEY_PGUP), EditorExit::pgup, 2},
        {X(PCKEY_PGDN), EditorExit::pgdn, 2}, {X(PCKEY_F1), EditorExit::f1, 2},
        {X(PCKEY_F5), EditorExit::f5, 2},     {X(PCKEY_F2), EditorExit::f2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.exit));
        headless_start();
        clear_return();
        // Line 8a, from which F2 opens Schedule B.
        KeyRun run =
            run_at(income, 2, "12a" + c.key + "k" + (c.exit == EditorExit::esc ? ESC : ""));
        EXPECT_EQ(run.result.exit, c.exit);
        EXPECT_EQ(run.result.field, c.field_then);
        EXPECT_EQ(headless_bells(), 1);
        EXPECT_STREQ(r.f1040_8a, "12a") << "the entry stays as typed";
    }
}

TEST_F(ScreenEditor, TheSameFieldIsEditedAgainAfterTheBox) {
    // After the box the editor edits field 1 again, with its cursor at the start of the input area
    // and the text as typed.
    KeyRun run = run_at(income, 1, "12a\rk");
    ASSERT_TRUE(run.waiting);
    EXPECT_EQ(headless_cursor_col(), 68);
    EXPECT_EQ(headless_cursor_row(), 3);
    EXPECT_EQ(headless_text(68, 3, 10), "12a       ");

    headless_start();
    // The second Enter on the unchanged 12a brings the box again. Three backspaces then erase it,
    // and 30000 passes the check, is stored right-aligned and moves the editor on to field 2.
    run = run_at(income, 1, "12a\rk\rk" + std::string(3, '\b') + "30000\r" + ESC);
    EXPECT_EQ(run.result.exit, EditorExit::esc);
    EXPECT_EQ(headless_bells(), 2) << "the box came again on the second Enter";
    EXPECT_STREQ(r.f1040_7, "     30000");
    EXPECT_EQ(run.result.field, 2);
}

TEST_F(ScreenEditor, YesAndNoTogetherStopEveryFieldButPageDownStillLeaves) {
    // Both spouse boxes ticked on the return give a box even on PgDn; after k answers it the key
    // still leaves the screen.
    set_field(r.pec_spouse_yes, "x");
    set_field(r.pec_spouse_no, "x");
    KeyRun run = run_at(scha_screens[1], 1, X(PCKEY_PGDN) + "k");
    EXPECT_EQ(run.result.exit, EditorExit::pgdn);
    EXPECT_EQ(headless_bells(), 1);
}

TEST_F(ScreenEditor, TheCapitalGainQuestionIsAskedOnlyWhenItApplies) {
    set_field(r.status_single, "x");
    // No headless_start comes between the runs of this test, so the bell count of 2 at the end
    // adds up over all of them.
    KeyRun run = run_at(income, 10, "5000\r" + ESC);
    EXPECT_EQ(run.result.exit, EditorExit::esc);
    EXPECT_EQ(headless_bells(), 0) << "taxable income is below the 31% bracket";
    EXPECT_EQ(ltcg_answer, 0);

    set_field(r.f1040_7, "     90000");
    run = run_at(income, 10, "5000" + X(PCKEY_UP) + ESC);
    EXPECT_EQ(headless_bells(), 0) << "not asked when line 13 is left with Up";
    EXPECT_EQ(run.result.field, 9);
    EXPECT_STREQ(r.f1040_13, "      5000");

    // PgDn asks the question, stores the answer 'y', and then leaves with pgdn. Enter asks again
    // and stores 'N', for the second bell.
    run = run_at(income, 10, "6000" + X(PCKEY_PGDN) + "y");
    EXPECT_EQ(run.result.exit, EditorExit::pgdn) << "asked, then the key still leaves";
    EXPECT_EQ(ltcg_answer, 'y');
    run = run_at(income, 10, "\rN" + ESC);
    EXPECT_EQ(ltcg_answer, 'N') << "asked again each time line 13 is left";
    EXPECT_EQ(headless_bells(), 2);
}

TEST_F(ScreenEditor, WorksheetRequestsLeaveTheScreenAndSayWhereToComeBack) {
    struct Case {
        const char* name;
        ScreenTable table;
        int16_t field;
        std::string keys;
        EditorExit exit;
        int16_t resume;
    };
    const Case cases[] = {
        {"business income, PgDn", income, 9, "100" + X(PCKEY_PGDN), EditorExit::seh_worksheet, 10},
        {"business income, Enter", income, 9, "100\r", EditorExit::seh_worksheet, 10},
        {"business income, F1", income, 9, "100" + X(PCKEY_F1), EditorExit::seh_worksheet, 10},
        {"business income, Up", income, 9, "100" + X(PCKEY_UP) + ESC, EditorExit::esc, 8},
        {"social security", form1040_screens[3], 4, "500\r", EditorExit::ss_worksheet, 5},
        {"dependent box", form1040_screens[4], 5, "x" + X(PCKEY_DOWN), EditorExit::dep_worksheet,
         7},
        {"dependent box, Up", form1040_screens[4], 5, "x" + X(PCKEY_UP) + ESC, EditorExit::esc, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        headless_start();
        clear_return();
        KeyRun run = run_at(c.table, c.field, c.keys);
        EXPECT_EQ(run.result.exit, c.exit);
        EXPECT_EQ(run.result.field, c.resume);
    }
}

TEST_F(ScreenEditor, AfterTheHealthInsuranceWorksheetTheCursorIsOnLineThirteen) {
    KeyRun run = run_at(income, 9, "100" + X(PCKEY_PGDN));
    ASSERT_EQ(run.result.exit, EditorExit::seh_worksheet);
    EXPECT_EQ(headless_text(68, 14, 10), "       100") << "repainted before leaving";
    run = run_screen(income, run.result.field, "");
    ASSERT_TRUE(run.waiting);
    EXPECT_EQ(headless_cursor_col(), 68);
    EXPECT_EQ(headless_cursor_row(), 16);

    // Up drops the request, but the normalised amount is shown all the same.
    headless_start();
    clear_return();
    // 100.4 is shown as 100 even though Up dropped the worksheet request.
    run = run_at(income, 9, "100.4" + X(PCKEY_UP) + ESC);
    EXPECT_EQ(run.result.exit, EditorExit::esc);
    EXPECT_EQ(headless_text(68, 14, 10), "       100");

    set_field(r.ws_seh_skip, "x");
    run = run_at(income, 9, "\r" + ESC);
    EXPECT_EQ(run.result.exit, EditorExit::esc) << "suppressed: Enter just moves on";
    EXPECT_EQ(run.result.field, 10);
}

// F2 exits with f2 only where a case says it leaves; otherwise the following Esc leaves. Either
// way the field named is the one F2 was pressed in.
TEST_F(ScreenEditor, F2LeavesOnlyFromAFieldThatOpensASchedule) {
    struct Case {
        int16_t screen;
        int16_t field;
        bool leaves;
    };
    const Case cases[] = {
        {4, 0, true},   {2, 2, true},  {2, 5, true},  {2, 9, false}, {2, 10, false},
        {2, 12, false}, {4, 9, false}, {3, 2, false}, {5, 8, false}, {6, 5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.screen) + "/" + std::to_string(c.field));
        headless_start();
        KeyRun run = run_at(form1040_screens[c.screen], c.field, X(PCKEY_F2) + ESC);
        EXPECT_EQ(run.result.exit, c.leaves ? EditorExit::f2 : EditorExit::esc);
        EXPECT_EQ(run.result.field, c.field);
    }
    // The schedules' own fields open nothing.
    KeyRun run = run_at(scha_screens[1], 2 + 3, X(PCKEY_F2) + ESC);
    EXPECT_EQ(run.result.exit, EditorExit::esc);
}

TEST_F(ScreenEditor, TextAttrIsGivenBackOnEveryWayOut) {
    const std::string ways[] = {
        ESC,         X(PCKEY_PGDN), X(PCKEY_PGUP),  X(PCKEY_F1),
        X(PCKEY_F5), X(PCKEY_UP),   "12a\rk" + ESC, "100" + X(PCKEY_PGDN),
    };
    for (const std::string& keys : ways) {
        clear_return();
        video.text_attr = 0x5A;
        KeyRun run = run_at(income, keys == "100" + X(PCKEY_PGDN) ? 9 : 1, keys);
        ASSERT_FALSE(run.waiting);
        EXPECT_EQ(video.text_attr, 0x5A) << "exit " << static_cast<int>(run.result.exit);
    }
}

TEST_F(ScreenEditor, StartingFieldAndTablesThatCannotBeEdited) {
    // Line 7 (field 1) is at column 68 of row 3, line 15 (field 12) at row 20.
    ASSERT_TRUE(run_screen(income, FIRST_INPUT, "").waiting);
    EXPECT_EQ(headless_cursor_row(), 3) << "the first input field";
    ASSERT_TRUE(run_screen(income, 12, "").waiting);
    EXPECT_EQ(headless_cursor_col(), 68);
    EXPECT_EQ(headless_cursor_row(), 20);

    // A start that is no input field of the table starts at the first one.
    for (int16_t bad : {-2, 0, 3, 17, 999}) {
        ASSERT_TRUE(run_screen(income, bad, "").waiting);
        EXPECT_EQ(headless_cursor_col(), 68) << bad;
        EXPECT_EQ(headless_cursor_row(), 3) << bad;
    }

    char empty[1] = "";
    // 1000 entries, none of which ends the table: the editor gives up with bad_table and still
    // gives back text_attr.
    std::vector<FieldDesc> unterminated(
        1000, FieldDesc{1, 1, "", empty, 1, 0, 0, 0, 0, F2Opens::nothing});
    video.text_attr = 0x5A;
    EXPECT_EQ(run_screen(unterminated.data(), FIRST_INPUT, "").result.exit, EditorExit::bad_table);
    EXPECT_EQ(video.text_attr, 0x5A);

    // A table whose only entry is display-only has no input field to edit, which also gives
    // bad_table.
    const FieldDesc display_only[] = {{1, 1, "label", empty, 0, 2, 0, 0, 7, F2Opens::nothing},
                                      {0, 0, nullptr, nullptr, 0, 0, 0, 0, 0, F2Opens::nothing}};
    EXPECT_EQ(run_screen(display_only, FIRST_INPUT, "").result.exit, EditorExit::bad_table);
}

} // namespace
