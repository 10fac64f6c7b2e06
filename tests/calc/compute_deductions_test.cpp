// Deductions, exemptions and taxable income: Schedule A limits and the reduction of itemized
// deductions, the standard deduction (a dependent's included), the choice of line 34, and the
// exemption amount with its phase-out.
#include <gtest/gtest.h>

#include <string>

#include "tests/calc/return_case.h"

namespace {

// Each case is computed from a cleared record and checked on its values and texts. In the first
// case, the medical floor of 3000 is 7.5% of the 40000 AGI, so 4000 of expenses allows 1000. The
// job-expense floor of 800 is 2% of the AGI, so 1000 allows 200. Adding 2000 and 5000 gives a
// total of 8200. In the 150000 joint case, 3% of the 50000 excess is 1500 and 80% of the 22000
// reducible is 17600. The smaller is taken, so 8750 + 22000 - 1500 = 29250.
TEST(ComputeDeductions, CasesOfTheDeductionSteps) {
    // In the separate case the threshold is 50000, so 3% of the 150000 excess would be 4500, and
    // the 800 cap wins: 12000 + 1000 - 800 = 12200. At an AGI of 100050 the reduction is 1.5 and
    // is stored that way, but it is subtracted as 2, giving 8998. The Schedule A amounts are
    // powers of two, so each section total shows which lines it sums. The itemized total of 16383
    // shows that all fourteen entries reach it.
    const ReturnCase cases[] = {
        {.name = "itemized over standard: medical and job-expense floors",
         .entries = {MARK(status_single), ENTER(f1040_7, "40000"), ENTER(medical_expenses, "4000"),
                     ENTER(scha_5, "2000"), ENTER(scha_9a, "5000"), ENTER(scha_19, "1000")},
         .values = {VALUE(medical_floor, 3000), VALUE(medical_allowed, 1000),
                    VALUE(misc_floor, 800), VALUE(misc_allowed, 200), VALUE(itemized_total, 8200),
                    VALUE(deduction, 8200), VALUE(agi_less_deduction, 31800)},
         .texts = {TEXT(box_itemize, "X"), AMOUNT(scha_4, "1000"), AMOUNT(scha_24, "200"),
                   AMOUNT(scha_26, "8200"), AMOUNT(f1040_34, "8200"), AMOUNT(f1040_35, "31800")}},
        {.name = "itemized deductions reduced for an AGI above 100000",
         .entries = {MARK(status_joint), ENTER(f1040_7, "150000"), ENTER(medical_expenses, "20000"),
                     ENTER(scha_5, "8000"), ENTER(scha_9a, "12000"), ENTER(scha_13, "2000")},
         .values = {VALUE(medical_allowed, 8750), VALUE(itemized_protected, 8750),
                    VALUE(itemized_reducible, 22000), VALUE(itemized_cap, 17600),
                    VALUE(itemized_excess_agi, 50000), VALUE(itemized_three_percent, 1500),
                    VALUE(itemized_reduction, 1500), VALUE(itemized_total, 29250)},
         .texts = {AMOUNT(itemized_reduction_text, "1500"), AMOUNT(scha_26, "29250")}},
        {.name = "reduction: 80% of the reducible deductions when that is smaller",
         .entries = {MARK(status_separate), ENTER(f1040_7, "200000"), ENTER(scha_9a, "1000"),
                     ENTER(scha_11, "5000"), ENTER(casualty_loss, "4000"),
                     ENTER(gambling_losses, "3000")},
         .values = {VALUE(itemized_threshold, 50000), VALUE(itemized_protected, 12000),
                    VALUE(itemized_reducible, 1000), VALUE(itemized_cap, 800),
                    VALUE(itemized_reduction, 800), VALUE(itemized_total, 12200)}},
        {.name = "reduction: nothing reducible, nothing taken",
         .entries = {MARK(status_single), ENTER(f1040_7, "200000"), ENTER(scha_11, "9000")},
         .values = {VALUE(itemized_reduction, 0), VALUE(itemized_total, 9000)},
         .texts = {AMOUNT(itemized_reduction_text, "0")}},
        {.name = "reduction: rounded where it is subtracted, kept with its cents",
         .entries = {MARK(status_single), ENTER(f1040_7, "100050"), ENTER(scha_5, "9000")},
         .values = {VALUE(itemized_reduction, 1.5), VALUE(itemized_total, 8998)}},
        {.name = "Schedule A section totals",
         .entries = {MARK(status_single), ENTER(scha_5, "1"), ENTER(scha_6, "2"),
                     ENTER(scha_7, "4"), ENTER(scha_9a, "8"), ENTER(scha_9b, "16"),
                     ENTER(scha_10, "32"), ENTER(scha_11, "64"), ENTER(scha_13, "128"),
                     ENTER(scha_14, "256"), ENTER(scha_15, "512"), ENTER(casualty_loss, "1024"),
                     ENTER(moving_expense, "2048"), ENTER(scha_25_other, "4096"),
                     ENTER(gambling_losses, "8192")},
         .values = {VALUE(taxes_paid_total, 7), VALUE(interest_paid_total, 120),
                    VALUE(gifts_total, 896), VALUE(casualty_total, 1024), VALUE(moving_total, 2048),
                    VALUE(other_misc_total, 12288), VALUE(itemized_total, 16383)},
         .texts = {AMOUNT(scha_8, "7"), AMOUNT(scha_12, "120"), AMOUNT(scha_16, "896"),
                   AMOUNT(scha_17, "1024"), AMOUNT(scha_18, "2048"), AMOUNT(scha_25, "12288")}},
        {.name = "dependent, wages 300: standard deduction 550",
         .entries = {MARK(status_single), MARK(f1040_33b), ENTER(f1040_7, "300")},
         .values = {VALUE(dep_earned_income, 300), VALUE(dep_std_floor, 550),
                    VALUE(standard_deduction, 550)},
         .texts = {AMOUNT(earned_income_text, "300"), AMOUNT(standard_deduction_text, "550")}},
        {.name = "dependent, wages 3000: standard deduction 3000",
         .entries = {MARK(status_single), MARK(f1040_33b), ENTER(f1040_7, "3000")},
         .values = {VALUE(standard_deduction, 3000)}},
        {.name = "dependent, wages 20000, 65 or older: 3400 + 850",
         .entries = {MARK(status_single), MARK(f1040_33b), ENTER(f1040_7, "20000"),
                     MARK(age65_you)},
         .values = {VALUE(dep_std_limited, 3400), VALUE(age_blind_addition, 850),
                    VALUE(standard_deduction, 4250)}},
        {.name = "dependent: earned income from business and the worksheet amounts",
         .entries = {MARK(status_joint), MARK(f1040_33b), ENTER(f1040_7, "100"),
                     ENTER(f1040_12, "1000"), ENTER(f1040_47, "200"),
                     ENTER(ws_disability_income, "10"), ENTER(ws_parsonage, "20"),
                     ENTER(ws_meals_lodging, "40"), ENTER(ws_military, "80"), MARK(blind_you)},
         .values = {VALUE(dep_earned_income, 1150), VALUE(basic_std_deduction, 5700),
                    VALUE(age_blind_addition, 650), VALUE(standard_deduction, 1800)}},
        {.name = "joint, both exemptions, two children, 65 and blind",
         .entries = {MARK(status_joint), MARK(f1040_6a), MARK(f1040_6b),
                     ENTER(dep_lived_count, "2"), MARK(age65_you), MARK(blind_spouse)},
         .values = {VALUE(age_blind_boxes, 2), VALUE(standard_deduction, 7000),
                    VALUE(exemption_amount, 8600)},
         .texts = {TEXT(f1040_33a, "2"), AMOUNT(f1040_36, "8600")}},
        {.name = "phase-out: an excess of 10000 is 4 steps",
         .entries = {MARK(status_single), MARK(f1040_6a), ENTER(dep_lived_count, "1"),
                     ENTER(f1040_7, "110000")},
         .values = {VALUE(exemption_excess, 10000), VALUE(exemption_steps, 4),
                    VALUE(exemption_reduction, 344), VALUE(exemption_amount, 3956)},
         .texts = {AMOUNT(exemption_reduction_text, "344"), AMOUNT(f1040_36, "3956")}},
        {.name = "phase-out: beyond the range, no exemption left",
         .entries = {MARK(status_single), MARK(f1040_6a), ENTER(f1040_7, "300000")},
         .values = {VALUE(exemption_reduction, 2150), VALUE(exemption_amount, 0)},
         .texts = {AMOUNT(exemption_reduction_text, "2150"), AMOUNT(f1040_36, "0")}},
        {.name = "standard deduction equal to the itemized total: standard, box empty",
         .entries = {MARK(status_single), ENTER(scha_5, "3400")},
         .values = {VALUE(itemized_total, 3400), VALUE(deduction, 3400)},
         .texts = {TEXT(box_itemize, ""), AMOUNT(f1040_34, "3400")}},
        {.name = "taxable income: AGI less the rounded deduction and the exemptions",
         .entries = {MARK(status_hoh), MARK(f1040_6a), ENTER(dep_lived_count, "1"),
                     ENTER(f1040_7, "12000")},
         .values = {VALUE(agi_less_deduction, 7000), VALUE(taxable_income, 2700)},
         .texts = {AMOUNT(f1040_37, "2700")}},
        {.name = "taxable income never below 0",
         .entries = {MARK(status_single), MARK(f1040_6a), ENTER(f1040_7, "3000")},
         .values = {VALUE(agi_less_deduction, 0), VALUE(taxable_income, 0)}},
    };
    // The later cases trace further steps. A dependent's 1150 of earned income beats the 550
    // floor, and 650 is added for blindness, giving 1800, which is below the 5700 basic amount. On
    // the joint return, 5700 + 2 × 650 gives 7000, and four exemptions of 2150 give 8600. In the
    // phase-out case, 4 steps of 2% on 4300 take 344. For head of household, 12000 less 5000
    // leaves 7000, and less 4300 leaves 2700.
    for (const ReturnCase& c : cases)
        check_case(c);
}

// Every started step of the phase-out counts (2% of the exemption amount per 2,500 dollars of
// excess AGI, 1,250 for married filing separately, "or fraction thereof"); exact multiples of a
// step start no further step.
TEST(ComputeDeductions, EveryStartedStepOfThePhaseOutCounts) {
    // There is one row per wage amount: steps is the expected exemption_steps, and exemption is
    // the expected exemption_amount for a single exemption of 2150.
    struct Row {
        const char* status;
        const char* wages;
        float steps; // 0: no steps counted (at or below the threshold, or beyond the range)
        float exemption;
    };
    // Each step takes 43, which is 2% of 2150. At 100001 the excess is one dollar and already
    // counts as one step, 102500 is exactly one step, and 102501 starts the second. At 222500 the
    // 122500 excess is 49 steps, leaving 43; one dollar more makes 50 steps and leaves nothing.
    // The separate rows imply a 75000 threshold and 1250-dollar steps, so 136250 again gives 49.
    const Row rows[] = {
        {"single", "100000", 0, 2150},  {"single", "100001", 1, 2107},
        {"single", "100025", 1, 2107},  {"single", "102500", 1, 2107},
        {"single", "102501", 2, 2064},  {"single", "110000", 4, 1978},
        {"single", "110001", 5, 1935},  {"single", "110020", 5, 1935},
        {"single", "222500", 49, 43},   {"single", "222501", 0, 0},
        {"separate", "75012", 1, 2107}, {"separate", "76250", 1, 2107},
        {"separate", "76251", 2, 2064}, {"separate", "136250", 49, 43},
    };
    for (const Row& r : rows) {
        // Only the text "separate" selects married filing separately; any other status text in a
        // row is computed as single.
        const bool separate = std::string(r.status) == "separate";
        // The wage text doubles as the case name, so a failure's trace shows which row failed.
        // Only the f1040_6a exemption is marked, so the full amount is 2150.
        ReturnCase c{.name = r.wages,
                     .entries = {MARK(f1040_6a), ENTER(f1040_7, r.wages)},
                     .values = {VALUE(exemption_amount, r.exemption)}};
        // The status is appended after the wages; the entries are copied into different fields, so
        // their order does not change the result.
        c.entries.push_back(separate ? MARK(status_separate) : MARK(status_single));
        // Only positive step counts are asserted; for the rows with 0 steps, only the exemption is
        // checked.
        if (r.steps > 0)
            c.values.push_back(VALUE(exemption_steps, r.steps));
        // check_case sets a SCOPED_TRACE with the case name, so every failing expectation carries
        // the row's wages.
        check_case(c);
    }
}

} // namespace
