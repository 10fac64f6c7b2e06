// The field checks: the result code of leaving a field and what the texts of the return look
// like afterwards, as tables of small returns.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "check/field_check.h"
#include "data/screens.h"
#include "data/tax_return.h"
#include "tests/support/returns.h"

namespace {

TaxReturn& r = tax_return;

// Leaving a field is the moment its check runs; the result can depend on other fields of the
// record as well as the target, as the yes-and-no and filing-status tests below show.
CheckResult leave(char* target) {
    return check_field(target);
}

class FieldCheck : public ::testing::Test {
  protected:
    // Every fixture test starts from an empty record; tests that loop over cases call clear_return
    // again themselves so that one case's entries cannot change the next case's result.
    void SetUp() override { clear_return(); }
};

TEST(NotNumeric, AcceptsOnlyBlanksMinusPointAndDigits) {
    // Only blanks, minus signs, points and digits pass (0), in any arrangement, so "5-3" and "4 5
    // 6" pass; any other byte fails (1), including tab, comma, plus, an exponent letter and bytes
    // above 0x7F. The empty text passes.
    const std::pair<const char*, int> cases[] = {
        {"", 0},           {"   ", 0},   {"  -12.5", 0}, {"5-3", 0},  {"4 5 6", 0},
        {"0123456789", 0}, {"1,000", 1}, {"$5", 1},      {"+5", 1},   {"12a", 1},
        {"1e5", 1},        {"\t5", 1},   {"5\x80", 1},   {"\xff", 1}, {"x", 1},
    };
    for (auto [text, expected] : cases)
        EXPECT_EQ(not_numeric(text), expected) << '"' << text << '"';
}

// Of an accepted text, only the leading number is kept: reading stops at an inner blank or a
// second sign ("4 5 6" gives 4, "5-3" gives 5). It is rounded to whole dollars with half a dollar
// going up (12.50 gives 13, 12.49 gives 12) and right-justified in 10 columns. An empty field
// stays empty with ok, while a lone "-" becomes 0. Refused texts are left as typed.
TEST_F(FieldCheck, AmountsAreNormalisedToWholeDollarsInTenColumns) {
    struct Case {
        const char* typed;
        CheckResult result;
        const char* stored;
    };
    const Case cases[] = {
        {"", CheckResult::ok, ""},
        {"30000", CheckResult::redraw, "     30000"},
        {"12.50", CheckResult::redraw, "        13"},
        {"12.49", CheckResult::redraw, "        12"},
        {"-250", CheckResult::redraw, "      -250"},
        {"4 5 6", CheckResult::redraw, "         4"},
        {"5-3", CheckResult::redraw, "         5"},
        {"  77  ", CheckResult::redraw, "        77"},
        {"-", CheckResult::redraw, "         0"},
        {"1999999800", CheckResult::redraw, "1999999744"}, // the value passes through a float
        // Ten digits within the 32-bit range fit the field: up to the last float below 2^31.
        {"2100000000", CheckResult::redraw, "2100000000"},
        {"2147483500", CheckResult::redraw, "2147483520"},
        {"1,000", CheckResult::not_number, "1,000"},
        {"$5", CheckResult::not_number, "$5"},
        {"+5", CheckResult::not_number, "+5"},
        {"12a", CheckResult::not_number, "12a"},
        // Whole-dollar texts that would not fit in the 10 columns are refused as typed.
        {"9999999999", CheckResult::not_number, "9999999999"},
        {"-999999999", CheckResult::not_number, "-999999999"},
        // As a float these are 2^31, beyond the 32-bit range of whole dollars.
        {"2147483647", CheckResult::not_number, "2147483647"},
        {"2147483600", CheckResult::not_number, "2147483600"},
    };
    // The float cases follow from float spacing between 2^30 and 2^31, which is 128: 1999999800 /
    // 128 = 15624998.44, so 15624998 * 128 = 1999999744 is stored; 2147483600 / 128 = 16777215.6
    // rounds to 16777216 * 128 = 2^31 and is refused.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        set_field(r.f1040_7, c.typed);
        EXPECT_EQ(leave(r.f1040_7), c.result);
        EXPECT_STREQ(r.f1040_7, c.stored);
    }
}

// Every width-10 field of every screen is an amount, except the dependents' relationships (the
// catalogue's kinds, seen from the screens); every other input field is stored as typed.
TEST_F(FieldCheck, EveryAmountFieldOfTheScreensIsNormalisedAndNothingElse) {
    // Counting the amount fields makes the test fail if the loop found none, so it cannot pass on
    // empty screens.
    int amounts = 0;
    for (const NamedScreen& s : all_screens()) {
        // A row whose col is 0 ends each screen table; rows of width 0 take no input and are
        // skipped.
        for (const FieldDesc* f = s.table; f->col != 0; ++f) {
            if (f->width == 0)
                continue;
            SCOPED_TRACE(f->label);
            // The record is cleared for each field, so a value entered for an earlier field cannot
            // set off another check, such as yes-and-no.
            clear_return();
            bool relationship = false;
            // The relationships are an array of fields, so the target pointer is compared with
            // each element to find out whether the field is one of them.
            for (auto& rel : r.dep_relationship)
                relationship = relationship || f->target == rel;
            bool amount = f->width == 10 && !relationship;
            // Fields narrower than 5 get "7" so that the typed text fits. Amount fields must turn
            // "12.50" into 13.
            const char* typed = f->width >= 5 ? "12.50" : "7";
            std::strcpy(f->target, typed);
            CheckResult result = check_field(f->target);
            if (amount) {
                ++amounts;
                EXPECT_STREQ(f->target, "        13");
                // Medical, job expenses and the worksheets answer with their own codes.
                EXPECT_TRUE(result == CheckResult::redraw || result == CheckResult::medical ||
                            result == CheckResult::job_expenses ||
                            result == CheckResult::seh_worksheet ||
                            result == CheckResult::ss_worksheet)
                    << static_cast<int>(result);
            } else {
                // Any input field that is not an amount keeps its text byte for byte and answers
                // ok.
                EXPECT_STREQ(f->target, typed);
                EXPECT_EQ(result, CheckResult::ok);
            }
        }
    }
    EXPECT_GT(amounts, 0);
}

TEST_F(FieldCheck, YesAndNoTogetherAreReportedWhateverFieldIsLeft) {
    // Each row pairs the yes box and the no box of one question.
    char* const pairs[][2] = {
        {r.pec_you_yes, r.pec_you_no},         {r.pec_spouse_yes, r.pec_spouse_no},
        {r.schb_11a_yes, r.schb_11a_no},       {r.schb_12_yes, r.schb_12_no},
        {r.ws_ss_lived_yes, r.ws_ss_lived_no},
    };
    for (auto& pair : pairs) {
        clear_return();
        // A lower-case "x" counts as a mark, like "X". A single marked box is accepted.
        std::strcpy(pair[0], "x");
        EXPECT_EQ(leave(pair[0]), CheckResult::ok);
        std::strcpy(pair[1], "X");
        EXPECT_EQ(leave(pair[1]), CheckResult::yes_and_no);
        // Any other field, even one that would fail its own check.
        set_field(r.f1040_7, "12a");
        EXPECT_EQ(leave(r.f1040_7), CheckResult::yes_and_no);
        EXPECT_EQ(leave(r.first_name), CheckResult::yes_and_no);
        // Overwriting a box with a blank unmarks it, and the conflict is gone.
        std::strcpy(pair[0], " ");
        EXPECT_EQ(leave(r.first_name), CheckResult::ok);
    }
}

// A second status is reported only when a marked status box is left; with two boxes marked,
// leaving any other field still answers ok.
TEST_F(FieldCheck, ASecondFilingStatusIsReportedWhenTheMarkedBoxIsLeft) {
    set_field(r.status_single, "x");
    EXPECT_EQ(leave(r.status_single), CheckResult::ok);
    EXPECT_EQ(leave(r.status_joint), CheckResult::ok) << "the box left is not marked";
    set_field(r.status_widow, "X");
    EXPECT_EQ(leave(r.status_widow), CheckResult::two_statuses);
    EXPECT_EQ(leave(r.status_single), CheckResult::two_statuses);
    EXPECT_EQ(leave(r.first_name), CheckResult::ok) << "only the status boxes are compared";
}

// Marking 6b is refused with single or separate status and accepted with joint or head of
// household. Clearing 6b always answers ok.
TEST_F(FieldCheck, SpouseExemptionNeedsAStatusThatAllowsIt) {
    struct Case {
        char* status;
        CheckResult result;
    };
    const Case cases[] = {
        {r.status_joint, CheckResult::ok},
        {r.status_single, CheckResult::spouse_exemption},
        {r.status_separate, CheckResult::spouse_exemption},
        {r.status_hoh, CheckResult::ok},
    };
    for (const Case& c : cases) {
        clear_return();
        std::strcpy(c.status, "x");
        set_field(r.f1040_6b, "x");
        EXPECT_EQ(leave(r.f1040_6b), c.result);
        set_field(r.f1040_6b, "");
        EXPECT_EQ(leave(r.f1040_6b), CheckResult::ok);
    }
}

// The loss limit is 3000 dollars for single and half of that for separate (-1600 is refused, -1500
// passes). A refused loss is still normalised into 10 columns. "-3000.4" is stored as -3000 and
// accepted, so the cents do not carry it over the limit.
TEST_F(FieldCheck, CapitalLossLimitByFilingStatus) {
    struct Case {
        char* status;
        const char* line13;
        CheckResult result;
        const char* stored;
    };
    const Case cases[] = {
        {r.status_single, "-4000", CheckResult::capital_loss, "     -4000"},
        {r.status_single, "-3000", CheckResult::redraw, "     -3000"},
        {r.status_joint, "-3000.4", CheckResult::redraw, "     -3000"},
        {r.status_separate, "-1600", CheckResult::capital_loss, "     -1600"},
        {r.status_separate, "-1500", CheckResult::redraw, "     -1500"},
        {r.status_single, "-40x", CheckResult::not_number, "-40x"},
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
    EXPECT_EQ(leave(r.f1040_14), CheckResult::redraw);
    EXPECT_STREQ(r.f1040_13, "         0") << "an empty line 13 becomes 0";
    EXPECT_STREQ(r.f1040_14, "      -200");

    set_field(r.f1040_13, "-2000");
    set_field(r.f1040_14, "-1500");
    EXPECT_EQ(leave(r.f1040_14), CheckResult::capital_loss);
    EXPECT_STREQ(r.f1040_13, "     -2000");

    set_field(r.f1040_13, "12a");
    set_field(r.f1040_14, "-5");
    EXPECT_EQ(leave(r.f1040_14), CheckResult::not_number) << "line 13 is judged from line 14";
    EXPECT_STREQ(r.f1040_13, "12a");

    set_field(r.f1040_13, "");
    set_field(r.f1040_14, "200");
    EXPECT_EQ(leave(r.f1040_14), CheckResult::redraw);
    EXPECT_STREQ(r.f1040_13, "") << "a gain on line 14 leaves line 13 alone";
}

TEST_F(FieldCheck, CapitalGainQuestionOnlyAboveTheTwentyEightPercentBracket) {
    set_field(r.status_single, "x");
    set_field(r.f1040_13, "5000");
    EXPECT_EQ(leave(r.f1040_13), CheckResult::redraw) << "no taxable income to speak of";
    EXPECT_STREQ(r.f1040_13, "      5000");

    set_field(r.f1040_7, "     90000");
    set_field(r.f1040_13, "5000.5");
    EXPECT_EQ(leave(r.f1040_13), CheckResult::ltcg_question);
    EXPECT_STREQ(r.f1040_13, "      5001");
    EXPECT_GT(computed.taxable_income, computed.bracket28_top) << "the return was recomputed";

    set_field(r.f1040_13, "5000 x");
    EXPECT_EQ(leave(r.f1040_13), CheckResult::not_number);
    EXPECT_STREQ(r.f1040_13, "5000 x");

    set_field(r.f1040_13, "-100");
    EXPECT_EQ(leave(r.f1040_13), CheckResult::redraw) << "a loss is never asked about";
}

TEST_F(FieldCheck, MedicalAndJobExpenseBoxes) {
    struct Case {
        char* target;
        const char* typed;
        const char* line19;
        CheckResult result;
        const char* stored;
    };
    const Case cases[] = {
        {r.medical_expenses, "1200", "", CheckResult::medical, "      1200"},
        {r.medical_expenses, "0", "", CheckResult::redraw, "         0"},
        {r.medical_expenses, "", "", CheckResult::ok, ""},
        {r.medical_expenses, "12x", "", CheckResult::not_number, "12x"},
        {r.scha_20, "500", "", CheckResult::job_expenses, "       500"},
        {r.scha_20, "", "300", CheckResult::job_expenses, "         0"},
        {r.scha_20, "0", "", CheckResult::redraw, "         0"},
        {r.scha_20, "-50", "", CheckResult::redraw, "       -50"},
        {r.scha_20, "5a", "", CheckResult::not_number, "5a"},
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

// With 6a marked, 33b answers dependent_self; without it, 33b opens the dependent worksheet unless
// its skip box is marked. " X", with a leading blank, counts as marked.
TEST_F(FieldCheck, DependentCheckBoxAndItsWorksheet) {
    set_field(r.f1040_33b, "x");
    set_field(r.f1040_6a, "x");
    EXPECT_EQ(leave(r.f1040_33b), CheckResult::dependent_self);
    set_field(r.f1040_6a, "");
    EXPECT_EQ(leave(r.f1040_33b), CheckResult::dep_worksheet);
    set_field(r.ws_dep_skip, " X");
    EXPECT_EQ(leave(r.f1040_33b), CheckResult::ok);
    set_field(r.f1040_33b, "");
    set_field(r.ws_dep_skip, "");
    EXPECT_EQ(leave(r.f1040_33b), CheckResult::ok);
}

// A positive amount, after rounding (100.6 gives 101), opens the worksheet; zero or a negative
// amount redraws. A marked skip box suppresses the worksheet for later amounts.
TEST_F(FieldCheck, WorksheetsForBusinessIncomeAndSocialSecurity) {
    struct Case {
        char* target;
        char* skip;
        CheckResult request;
    };
    const Case cases[] = {
        {r.f1040_12, r.ws_seh_skip, CheckResult::seh_worksheet},
        {r.f1040_21a, r.ws_ss_skip, CheckResult::ss_worksheet},
    };
    for (const Case& c : cases) {
        clear_return();
        std::strcpy(c.target, "100.6");
        EXPECT_EQ(leave(c.target), c.request);
        EXPECT_STREQ(c.target, "       101");
        std::strcpy(c.target, "0");
        EXPECT_EQ(leave(c.target), CheckResult::redraw) << "zero never opens the worksheet";
        std::strcpy(c.target, "-5");
        EXPECT_EQ(leave(c.target), CheckResult::redraw);
        std::strcpy(c.target, "9q");
        EXPECT_EQ(leave(c.target), CheckResult::not_number);
        std::strcpy(c.skip, "x");
        std::strcpy(c.target, "100");
        EXPECT_EQ(leave(c.target), CheckResult::redraw) << "the worksheet was suppressed";
    }
}

} // namespace
