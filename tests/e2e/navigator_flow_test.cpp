// The program from start to end as a user works it: past the welcome box, a return typed across
// the Form 1040 screens, Schedules A and B opened with F2, the worksheets that open by
// themselves, the summary read off the terminal, and Esc through the closing box.
#include <gtest/gtest.h>

#include <string>

#include "tests/e2e/harness.h"

namespace {

// Summary values stand at column 29 (left) and 68 (right); window row 1 is screen row 2.
std::string left_value(const Korva& k, int win_row) {
    return k.text(29, win_row + 1, 10);
}
std::string right_value(const Korva& k, int win_row) {
    return k.text(68, win_row + 1, 10);
}

void wait_cursor(Korva& k, int col, int row, const char* what) {
    ASSERT_TRUE(k.wait_until([&] { return k.cursor_col() == col && k.cursor_row() == row; }, what));
}

// On screen 0: mark single filing status (field 19, the 16th input field), from the input
// field that is `from` fields before it (15 from the first field).
void mark_single(Korva& k, int from = 15) {
    press(k, "Enter", from);
    wait_cursor(k, 4, 17, "the single status box");
    k.type("x");
    k.key("Enter");
}

void open_summary(Korva& k) {
    k.key("F1");
    ASSERT_TRUE(k.wait_text("1991 FEDERAL INCOME TAX REPORT"));
    ASSERT_TRUE(k.wait_text("<< PRESS ANY KEY TO EXIT >>"));
    k.wait_settled();
}

TEST(ProgramFlow, AReturnTypedAcrossTheScreensSchedulesWorksheetsSummaryAndQuit) {
    Korva k;
    ASSERT_TRUE(k.past_welcome());

    // Screen 0: names, then single.
    press(k, "Enter", 3);
    k.type("JOHN Q");
    k.key("Enter");
    k.type("PUBLIC");
    mark_single(k, 11);
    // Screen 1: the exemption for yourself.
    k.key("PgDn");
    ASSERT_TRUE(k.wait_text("c DEPENDENTS"));
    k.type("x");

    // Screen 2: wages, then Schedule B interest from line 8a.
    k.key("PgDn");
    ASSERT_TRUE(k.wait_text("7   Wages, salaries, tips, etc"));
    k.type("30000");
    k.key("Enter");
    wait_cursor(k, 68, 5, "line 8a");
    k.key("F2");
    ASSERT_TRUE(k.wait_text("PART I  INTEREST INCOME"));
    press(k, "Enter", 2);
    k.type("FIRST SAVINGS BANK");
    k.key("Enter");
    k.type("500");
    k.key("Enter");
    k.key("Esc");
    // Back on line 8a, which now carries the Schedule B total.
    ASSERT_TRUE(k.wait_text("7   Wages, salaries, tips, etc"));
    wait_cursor(k, 68, 5, "back on line 8a");
    EXPECT_EQ(k.text(68, 5, 10), "       500");

    // Schedule B dividends from line 9.
    press(k, "Down", 2);
    wait_cursor(k, 68, 8, "line 9");
    k.key("F2");
    ASSERT_TRUE(k.wait_text("PART II DIVIDEND INCOME"));
    k.type("ACME CORP");
    k.key("Enter");
    k.type("1000");
    k.key("Enter");
    k.key("Esc");
    ASSERT_TRUE(k.wait_text("7   Wages, salaries, tips, etc"));
    wait_cursor(k, 68, 8, "back on line 9");
    EXPECT_EQ(k.text(68, 8, 10), "      1000");

    // Business income opens the self-employed health insurance worksheet; leaving it lands on
    // line 13.
    press(k, "Down", 3);
    wait_cursor(k, 68, 14, "line 12");
    k.type("2000");
    k.key("Enter");
    ASSERT_TRUE(k.wait_text("SELF-EMPLOYED HEALTH INSURANCE PREMIUMS"));
    k.type("12000");
    k.key("Enter");
    k.key("Enter");
    ASSERT_TRUE(k.wait_text("13  Capital gain (or loss)"));
    wait_cursor(k, 68, 16, "line 13 after the worksheet");

    // Screen 3: social security benefits open their worksheet; Esc lands on line 22.
    k.key("PgDn");
    ASSERT_TRUE(k.wait_text("ADJUSTMENTS"));
    press(k, "Down", 3);
    wait_cursor(k, 68, 7, "line 21a");
    k.type("10000");
    k.key("Enter");
    ASSERT_TRUE(k.wait_text("taxable portion of your social security benefits"));
    k.key("Esc");
    ASSERT_TRUE(k.wait_text("ADJUSTMENTS"));
    wait_cursor(k, 33, 9, "line 22 after the worksheet");

    // Screen 4: F2 on the DEDUCTIONS heading opens Schedule A. Medical expenses bring the
    // allowable-amount box, then the box about the premiums carried to medical expenses.
    k.key("PgDn");
    ASSERT_TRUE(k.wait_text("DEDUCTIONS (Press F2"));
    wait_cursor(k, 65, 1, "the DEDUCTIONS heading");
    k.key("F2");
    ASSERT_TRUE(k.wait_text("ITEMIZED DEDUCTIONS"));
    k.type("4000");
    k.key("Enter");
    ASSERT_TRUE(k.wait_text("ALLOWABLE DEDUCTION for medical"));
    k.wait_settled();
    EXPECT_EQ(k.text(15 + 11, 2 + 4, 10), "     11263");
    k.key("Enter");
    ASSERT_TRUE(k.wait_text("The amount we are adding is the amount not"));
    k.wait_settled();
    EXPECT_EQ(k.text(9 + 11, 9 + 8, 10), "     10000");
    k.key("Enter");
    ASSERT_TRUE(k.wait_text_gone("ALLOWABLE DEDUCTION for medical"));
    k.key("Esc");
    ASSERT_TRUE(k.wait_text("DEDUCTIONS (Press F2"));
    wait_cursor(k, 65, 1, "back on the DEDUCTIONS heading");

    // The summary: single, one exemption, wages 30000, interest 500, dividends 1000, business
    // 2000, premiums 12000 (2000 deducted, 10000 to medical), benefits 10000 (5000 taxable).
    open_summary(k);
    EXPECT_EQ(left_value(k, 3), "     38500"); // total income
    EXPECT_EQ(left_value(k, 4), "      2000"); // adjustments: health insurance
    EXPECT_EQ(left_value(k, 5), "     36500"); // AGI
    EXPECT_EQ(left_value(k, 6), "     11263"); // itemized: 14000 - 2737.50 medical floor
    EXPECT_EQ(left_value(k, 7), "      2150");
    EXPECT_EQ(left_value(k, 8), "     23087");
    EXPECT_EQ(left_value(k, 10), "      5000");
    EXPECT_EQ(left_value(k, 12), "      3816"); // table tax on 23075
    EXPECT_EQ(left_value(k, 20), "      3816"); // owed
    EXPECT_EQ(right_value(k, 3), "     11263");
    EXPECT_EQ(right_value(k, 12), "     11263");
    EXPECT_EQ(right_value(k, 14), "      3400");
    EXPECT_EQ(right_value(k, 20), "       500");
    EXPECT_EQ(right_value(k, 21), "      1000");
    k.key("Enter");
    ASSERT_TRUE(k.wait_text_gone("1991 FEDERAL INCOME TAX REPORT"));
    wait_cursor(k, 65, 1, "the same field after the summary");

    // Esc: the closing box, one key, exit status 0 and the terminal given back.
    k.key("Esc");
    ASSERT_TRUE(k.wait_text("Thank you for trying KORVA.  Press any key to quit."));
    EXPECT_EQ(k.cp437_text(6, 3, 1)[0], '\xDA');
    k.key("Enter");
    EXPECT_EQ(k.wait_exit(), 0);
    expect_terminal_given_back(k);
}

TEST(ProgramFlow, SummaryOfWagesAndSocialSecurityBenefits) {
    Korva k;
    ASSERT_TRUE(k.past_welcome());
    mark_single(k);
    press(k, "PgDn", 2);
    ASSERT_TRUE(k.wait_text("7   Wages, salaries, tips, etc"));
    k.type("30000");
    k.key("PgDn");
    ASSERT_TRUE(k.wait_text("ADJUSTMENTS"));
    press(k, "Down", 3);
    k.type("10000");
    k.key("Enter");
    ASSERT_TRUE(k.wait_text("taxable portion of your social security benefits"));
    k.key("Esc");
    ASSERT_TRUE(k.wait_text("ADJUSTMENTS"));
    open_summary(k);
    EXPECT_EQ(left_value(k, 3), "     35000");
    EXPECT_EQ(left_value(k, 5), "     35000");
    EXPECT_EQ(left_value(k, 8), "     31600");
    EXPECT_EQ(left_value(k, 10), "      5000");
    EXPECT_EQ(left_value(k, 12), "      6210");
}

TEST(ProgramFlow, SummaryOfTheTwentyEightPercentCapitalGain) {
    Korva k;
    ASSERT_TRUE(k.past_welcome());
    mark_single(k);
    k.key("PgDn");
    ASSERT_TRUE(k.wait_text("c DEPENDENTS"));
    k.type("x");
    k.key("PgDn");
    ASSERT_TRUE(k.wait_text("7   Wages, salaries, tips, etc"));
    k.type("80000");
    press(k, "Down", 7);
    wait_cursor(k, 68, 16, "line 13");
    k.type("30000");
    k.key("Enter");
    ASSERT_TRUE(k.wait_text("by entering a Y here:"));
    k.type("Y");
    ASSERT_TRUE(k.wait_text_gone("by entering a Y here:"));
    open_summary(k);
    EXPECT_EQ(left_value(k, 8), "    104622");
    EXPECT_EQ(left_value(k, 12), "     27408");
    EXPECT_EQ(left_value(k, 18), "     30000");
}

TEST(ProgramFlow, SummaryOfTheItemizer) {
    Korva k;
    ASSERT_TRUE(k.past_welcome());
    mark_single(k);
    press(k, "PgDn", 2);
    ASSERT_TRUE(k.wait_text("7   Wages, salaries, tips, etc"));
    k.type("40000");
    press(k, "PgDn", 2);
    ASSERT_TRUE(k.wait_text("DEDUCTIONS (Press F2"));
    k.key("F2");
    ASSERT_TRUE(k.wait_text("ITEMIZED DEDUCTIONS"));
    k.type("4000");
    k.key("Enter");
    ASSERT_TRUE(k.wait_text("ALLOWABLE DEDUCTION for medical"));
    k.key("Enter");
    ASSERT_TRUE(k.wait_text_gone("ALLOWABLE DEDUCTION for medical"));
    k.type("2000");
    k.key("PgDn");
    k.type("5000");
    k.key("PgDn");
    ASSERT_TRUE(k.wait_text("Unreimbursed employee exp"));
    press(k, "Down", 2);
    k.type("1000");
    k.key("Enter");
    k.key("Esc");
    ASSERT_TRUE(k.wait_text("DEDUCTIONS (Press F2"));
    open_summary(k);
    EXPECT_EQ(left_value(k, 6), "      8200");
    EXPECT_EQ(right_value(k, 3), "      1000");
    EXPECT_EQ(right_value(k, 4), "      2000");
    EXPECT_EQ(right_value(k, 5), "      5000");
    EXPECT_EQ(right_value(k, 9), "       200");
    EXPECT_EQ(right_value(k, 12), "      8200");
}

} // namespace
