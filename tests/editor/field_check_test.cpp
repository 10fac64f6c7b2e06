// The field checks: the result code of leaving a field and what the texts of the return look
// like afterwards, as tables of small returns.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "data/screens.h"
#include "data/tax_return.h"
#include "editor/field_check.h"
#include "tests/support/returns.h"

namespace {

// Every case writes straight into this one global return, so a test sees whatever earlier steps
// left in it unless clear_return runs first, either from the fixture or inside a loop.
TaxReturn& r = tax_return;

// Checks a field the way the editor does on leaving it, but always passes width 10 and 0 for the
// third argument, whatever the field's real width. The amount cases below are all ten wide to
// match.
int16_t leave(char* target) {
    return check_field(target, 10, 0);
}

class FieldCheck : public ::testing::Test {
  protected:
    // Clears the return before each test so marks from an earlier test cannot change a result
    // code. NotNumeric does not use the fixture because it never touches a field.
    void SetUp() override { clear_return(); }
};

TEST(NotNumeric, AcceptsOnlyBlanksMinusPointAndDigits) {
    // A result of 1 means refused. Only blanks, minus signs, points and digits pass, in any order
    // and any number: "5-3" and "4 5 6" pass here and are sorted out only when converted. The
    // empty text passes. Comma, plus, tab, letters and bytes from 128 up are refused.
    const std::pair<const char*, int> cases[] = {
        {"", 0},           {"   ", 0},   {"  -12.5", 0}, {"5-3", 0},  {"4 5 6", 0},
        {"0123456789", 0}, {"1,000", 1}, {"$5", 1},      {"+5", 1},   {"12a", 1},
        {"1e5", 1},        {"\t5", 1},   {"5\x80", 1},   {"\xff", 1}, {"x", 1},
    };
    // The text is printed between quotes so that leading blanks show on failure.
    for (auto [text, expected] : cases)
        EXPECT_EQ(not_numeric(text), expected) << '"' << text << '"';
}

TEST_F(FieldCheck, AmountsAreNormalisedToWholeDollarsInTenColumns) {
    struct Case {
        const char* typed;
        int16_t result;
        const char* stored;
    };
    // Amounts round half up (12.50 gives 13, 12.49 gives 12) and are right-justified in ten
    // columns. Conversion stops at the first character that cannot continue the number, so "4 5 6"
    // stores 4. Floats between 2^30 and 2^31 are spaced 128 apart: 1999999800/128 is 15624998.44,
    // giving 15624998*128 = 1999999744. Refused texts stay exactly as typed. As a float,
    // -999999999 is -1000000000, eleven characters.
    const Case cases[] = {
        {"", CHECK_OK, ""},
        {"30000", CHECK_REDRAW, "     30000"},
        {"12.50", CHECK_REDRAW, "        13"},
        {"12.49", CHECK_REDRAW, "        12"},
        {"-250", CHECK_REDRAW, "      -250"},
        {"4 5 6", CHECK_REDRAW, "         4"},
        {"5-3", CHECK_REDRAW, "         5"},
        {"  77  ", CHECK_REDRAW, "        77"},
        {"-", CHECK_REDRAW, "         0"},
        {"1999999800", CHECK_REDRAW, "1999999744"}, // the value passes through a float
        // Ten digits within the 32-bit range fit the field: up to the last float below 2^31.
        {"2100000000", CHECK_REDRAW, "2100000000"},
        {"2147483500", CHECK_REDRAW, "2147483520"},
        {"1,000", CHECK_NOT_NUMBER, "1,000"},
        {"$5", CHECK_NOT_NUMBER, "$5"},
        {"+5", CHECK_NOT_NUMBER, "+5"},
        {"12a", CHECK_NOT_NUMBER, "12a"},
        // Whole-dollar texts that would not fit in the 10 columns are refused as typed.
        {"9999999999", CHECK_NOT_NUMBER, "9999999999"},
        {"-999999999", CHECK_NOT_NUMBER, "-999999999"},
        // As a float these are 2^31, beyond the 32-bit range of whole dollars.
        {"2147483647", CHECK_NOT_NUMBER, "2147483647"},
        {"2147483600", CHECK_NOT_NUMBER, "2147483600"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        set_field(r.f1040_7, c.typed);
        EXPECT_EQ(leave(r.f1040_7), c.result);
        EXPECT_STREQ(r.f1040_7, c.stored);
    }
}

// Every width-10 field of every screen is an amount, except the dependents' relationships; every
// other input field is stored as typed.
TEST_F(FieldCheck, EveryAmountFieldOfTheScreensIsNormalisedAndNothingElse) {
    // The same sixteen tables as the random-key test: seven 1040 screens, three each of schedules
    // A and B, and three worksheets.
    std::vector<ScreenTable> tables(form1040_screens, form1040_screens + 7);
    tables.insert(tables.end(), scha_screens, scha_screens + 3);
    tables.insert(tables.end(), schb_screens, schb_screens + 3);
    tables.insert(tables.end(), {ws_dependent_table, ws_ss_table, ws_seh_table});
    // Counted so that the final check proves the loop actually found amount fields.
    int amounts = 0;
    for (ScreenTable t : tables) {
        // A table ends at an entry whose col is 0. Entries of width 0 are not inputs.
        for (const FieldDesc* f = t; f->col != 0; ++f) {
            if (f->width == 0)
                continue;
            SCOPED_TRACE(f->label);
            clear_return();
            bool relationship = false;
            // A relationship field is recognised by its storage address, not by its label.
            for (auto& rel : r.dep_relationship)
                relationship = relationship || f->target == rel;
            bool amount = f->width == 10 && !relationship;
            // "12.50" for fields at least five wide and "7" for narrower ones, so the typed text
            // fits. Every amount must then read 13 and anything else must come back unchanged.
            const char* typed = f->width >= 5 ? "12.50" : "7";
            std::strcpy(f->target, typed);
            // Unlike leave, this uses the field's real width.
            int16_t result = check_field(f->target, f->width, 0);
            if (amount) {
                ++amounts;
                EXPECT_STREQ(f->target, "        13");
                // Medical, job expenses and the worksheets answer with their own codes.
                EXPECT_TRUE(result == CHECK_REDRAW || result == CHECK_MEDICAL ||
                            result == CHECK_JOB_EXPENSES || result == EXIT_SEH_WORKSHEET ||
                            result == EXIT_SS_WORKSHEET)
                    << result;
            } else {
                EXPECT_STREQ(f->target, typed);
                EXPECT_EQ(result, CHECK_OK);
            }
        }
    }
    // Guards against a table walk that found no amounts and so checked nothing.
    EXPECT_GT(amounts, 0);
}

TEST_F(FieldCheck, YesAndNoTogetherAreReportedWhateverFieldIsLeft) {
    char* const pairs[][2] = {
        {r.pec_you_yes, r.pec_you_no},         {r.pec_spouse_yes, r.pec_spouse_no},
        {r.schb_11a_yes, r.schb_11a_no},       {r.schb_12_yes, r.schb_12_no},
        {r.ws_ss_lived_yes, r.ws_ss_lived_no},
    };
    for (auto& pair : pairs) {
        clear_return();
        std::strcpy(pair[0], "x");
        EXPECT_EQ(leave(pair[0]), CHECK_OK);
        std::strcpy(pair[1], "X");
        EXPECT_EQ(leave(pair[1]), CHECK_YES_AND_NO);
        // Any other field, even one that would fail its own check.
        set_field(r.f1040_7, "12a");
        EXPECT_EQ(leave(r.f1040_7), CHECK_YES_AND_NO);
        EXPECT_EQ(leave(r.first_name), CHECK_YES_AND_NO);
        std::strcpy(pair[0], " ");
        EXPECT_EQ(leave(r.first_name), CHECK_OK);
    }
}

// Two marked statuses are reported only when the field being left is itself a marked status box.
// Leaving the unmarked joint box, or a name, gives CHECK_OK.
TEST_F(FieldCheck, ASecondFilingStatusIsReportedWhenTheMarkedBoxIsLeft) {
    set_field(r.status_single, "x");
    EXPECT_EQ(leave(r.status_single), CHECK_OK);
    EXPECT_EQ(leave(r.status_joint), CHECK_OK) << "the box left is not marked";
    set_field(r.status_widow, "X");
    EXPECT_EQ(leave(r.status_widow), CHECK_TWO_STATUSES);
    EXPECT_EQ(leave(r.status_single), CHECK_TWO_STATUSES);
    EXPECT_EQ(leave(r.first_name), CHECK_OK) << "only the status boxes are compared";
}

// Each round clears the return, so only one status is marked. Joint and head of household allow
// 6b, while single and separate refuse it. Emptying 6b makes leaving it CHECK_OK whatever the
// status.
TEST_F(FieldCheck, SpouseExemptionNeedsAStatusThatAllowsIt) {
    struct Case {
        char* status;
        int16_t result;
    };
    const Case cases[] = {
        {r.status_joint, CHECK_OK},
        {r.status_single, CHECK_SPOUSE_EXEMPTION},
        {r.status_separate, CHECK_SPOUSE_EXEMPTION},
        {r.status_hoh, CHECK_OK},
    };
    for (const Case& c : cases) {
        clear_return();
        std::strcpy(c.status, "x");
        set_field(r.f1040_6b, "x");
        EXPECT_EQ(leave(r.f1040_6b), c.result);
        set_field(r.f1040_6b, "");
        EXPECT_EQ(leave(r.f1040_6b), CHECK_OK);
    }
}

TEST_F(FieldCheck, CapitalLossLimitByFilingStatus) {
    struct Case {
        char* status;
        const char* line13;
        int16_t result;
        const char* stored;
    };
    // A loss flagged as too large is still stored normalised, unlike a refused number. -3000.4
    // rounds to -3000 before the limit is compared, so it passes for joint. Separate filers pass
    // at -1500 but are flagged at -1600.
    const Case cases[] = {
        {r.status_single, "-4000", CHECK_CAPITAL_LOSS, "     -4000"},
        {r.status_single, "-3000", CHECK_REDRAW, "     -3000"},
        {r.status_joint, "-3000.4", CHECK_REDRAW, "     -3000"},
        {r.status_separate, "-1600", CHECK_CAPITAL_LOSS, "     -1600"},
        {r.status_separate, "-1500", CHECK_REDRAW, "     -1500"},
        {r.status_single, "-40x", CHECK_NOT_NUMBER, "-40x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line13);
        clear_return();
        std::strcpy(c.status, "x");
        set_field(r.f1040_13, c.line13);
        EXPECT_EQ(leave(r.f1040_13), c.result);
        EXPECT_STREQ(r.f1040_13, c.stored);
    }
}

TEST_F(FieldCheck, ALineFourteenLossCountsWithLineThirteen) {
    set_field(r.status_single, "x");
    set_field(r.f1040_14, "-200");
    EXPECT_EQ(leave(r.f1040_14), CHECK_REDRAW);
    EXPECT_STREQ(r.f1040_13, "         0") << "an empty line 13 becomes 0";
    EXPECT_STREQ(r.f1040_14, "      -200");

    set_field(r.f1040_13, "-2000");
    set_field(r.f1040_14, "-1500");
    EXPECT_EQ(leave(r.f1040_14), CHECK_CAPITAL_LOSS);
    EXPECT_STREQ(r.f1040_13, "     -2000");

    set_field(r.f1040_13, "12a");
    set_field(r.f1040_14, "-5");
    EXPECT_EQ(leave(r.f1040_14), CHECK_NOT_NUMBER) << "line 13 is judged from line 14";
    EXPECT_STREQ(r.f1040_13, "12a");

    set_field(r.f1040_13, "");
    set_field(r.f1040_14, "200");
    EXPECT_EQ(leave(r.f1040_14), CHECK_REDRAW);
    EXPECT_STREQ(r.f1040_13, "") << "a gain on line 14 leaves line 13 alone";
}

TEST_F(FieldCheck, CapitalGainQuestionOnlyAboveTheTwentyEightPercentBracket) {
    set_field(r.status_single, "x");
    set_field(r.f1040_13, "5000");
    EXPECT_EQ(leave(r.f1040_13), CHECK_REDRAW) << "no taxable income to speak of";
    EXPECT_STREQ(r.f1040_13, "      5000");

    set_field(r.f1040_7, "     90000");
    set_field(r.f1040_13, "5000.5");
    EXPECT_EQ(leave(r.f1040_13), CHECK_LTCG_QUESTION);
    EXPECT_STREQ(r.f1040_13, "      5001");
    EXPECT_GT(computed.taxable_income, computed.bracket28_top) << "the return was recomputed";

    set_field(r.f1040_13, "5000 x");
    EXPECT_EQ(leave(r.f1040_13), CHECK_NOT_NUMBER);
    EXPECT_STREQ(r.f1040_13, "5000 x");

    set_field(r.f1040_13, "-100");
    EXPECT_EQ(leave(r.f1040_13), CHECK_REDRAW) << "a loss is never asked about";
}

TEST_F(FieldCheck, MedicalAndJobExpenseBoxes) {
    struct Case {
        char* target;
        const char* typed;
        const char* line19;
        int16_t result;
        const char* stored;
    };
    const Case cases[] = {
        {r.medical_expenses, "1200", "", CHECK_MEDICAL, "      1200"},
        {r.medical_expenses, "0", "", CHECK_REDRAW, "         0"},
        {r.medical_expenses, "", "", CHECK_OK, ""},
        {r.medical_expenses, "12x", "", CHECK_NOT_NUMBER, "12x"},
        {r.scha_20, "500", "", CHECK_JOB_EXPENSES, "       500"},
        {r.scha_20, "", "300", CHECK_JOB_EXPENSES, "         0"},
        {r.scha_20, "0", "", CHECK_REDRAW, "         0"},
        {r.scha_20, "-50", "", CHECK_REDRAW, "       -50"},
        {r.scha_20, "5a", "", CHECK_NOT_NUMBER, "5a"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        clear_return();
        set_field(r.scha_19, c.line19);
        std::strcpy(c.target, c.typed);
        EXPECT_EQ(leave(c.target), c.result);
        EXPECT_STREQ(c.target, c.stored);
    }
}

TEST_F(FieldCheck, DependentCheckBoxAndItsWorksheet) {
    // The steps run in order on one return, with each reusing what the step before set. Marking
    // 33b together with 6a is refused. Without 6a it opens the dependent worksheet, and " X" in
    // the skip box counts as marked and suppresses it.
    set_field(r.f1040_33b, "x");
    set_field(r.f1040_6a, "x");
    EXPECT_EQ(leave(r.f1040_33b), CHECK_DEPENDENT_SELF);
    set_field(r.f1040_6a, "");
    EXPECT_EQ(leave(r.f1040_33b), EXIT_DEP_WORKSHEET);
    set_field(r.ws_dep_skip, " X");
    EXPECT_EQ(leave(r.f1040_33b), CHECK_OK);
    set_field(r.f1040_33b, "");
    set_field(r.ws_dep_skip, "");
    EXPECT_EQ(leave(r.f1040_33b), CHECK_OK);
}

TEST_F(FieldCheck, WorksheetsForBusinessIncomeAndSocialSecurity) {
    struct Case {
        char* target;
        char* skip;
        int16_t request;
    };
    const Case cases[] = {
        {r.f1040_12, r.ws_seh_skip, EXIT_SEH_WORKSHEET},
        {r.f1040_21a, r.ws_ss_skip, EXIT_SS_WORKSHEET},
    };
    // A positive amount is normalised (100.6 gives 101) and then opens its worksheet, while zero
    // and negative amounts only redraw. The skip box marked at the end lasts until the next
    // round's clear_return.
    for (const Case& c : cases) {
        clear_return();
        std::strcpy(c.target, "100.6");
        EXPECT_EQ(leave(c.target), c.request);
        EXPECT_STREQ(c.target, "       101");
        std::strcpy(c.target, "0");
        EXPECT_EQ(leave(c.target), CHECK_REDRAW) << "zero never opens the worksheet";
        std::strcpy(c.target, "-5");
        EXPECT_EQ(leave(c.target), CHECK_REDRAW);
        std::strcpy(c.target, "9q");
        EXPECT_EQ(leave(c.target), CHECK_NOT_NUMBER);
        std::strcpy(c.skip, "x");
        std::strcpy(c.target, "100");
        EXPECT_EQ(leave(c.target), CHECK_REDRAW) << "the worksheet was suppressed";
    }
}

} // namespace
