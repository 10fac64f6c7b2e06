// Returns the filing-status rules do not settle: no status marked, married filing separately
// without the lived-with-spouse answer, and two statuses left marked after their warning.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "calc/compute.h"
#include "tests/calc/record_fields.h"
#include "tests/calc/return_case.h"

namespace {

// Returns that reach every constant of the filing status: brackets and the rate schedule, the
// standard deduction, the exemption phase-out, the social security base amount, the 28% rate.
const std::vector<std::vector<FieldEntry>> status_returns() {
    return {
        {ENTER(f1040_7, "30000"), ENTER(f1040_21a, "12000"), MARK(f1040_6a)},
        {ENTER(f1040_7, "110000"), MARK(f1040_6a), ENTER(dep_lived_count, "2")},
        {ENTER(f1040_7, "60000"), ENTER(f1040_13, "40000"), MARK(age65_you)},
        {ENTER(f1040_7, "5000"), MARK(f1040_33b), MARK(blind_you)},
    };
}

std::map<std::string, std::string> computed_with(const std::vector<FieldEntry>& entries) {
    enter_case({.name = "", .entries = entries, .answer = 'Y'});
    compute_return();
    return result_snapshot();
}

TEST(ComputeOpenCases, NoFilingStatusIsComputedAsSingle) {
    for (const auto& entries : status_returns()) {
        auto single = entries;
        single.push_back(MARK(status_single));
        EXPECT_EQ(computed_with(entries), computed_with(single)) << entries[0].text;
    }
    // And it is a complete result: the single standard deduction and brackets.
    computed_with({ENTER(f1040_7, "60000")});
    EXPECT_EQ(computed.standard_deduction, 3400);
    EXPECT_EQ(computed.bracket28_top, 49300);
    EXPECT_EQ(computed.exemption_threshold, 100000);
    EXPECT_EQ(computed.ss_base_amount, 25000);
    EXPECT_EQ(computed.itemized_threshold, 100000);
}

TEST(ComputeOpenCases, SeparateBaseAmountNeedsTheAnswerThatTheyLivedApart) {
    struct Row {
        const char* name;
        std::vector<FieldEntry> boxes;
        float base;
    };
    const Row rows[] = {
        {"lived together", {MARK(ws_ss_lived_yes)}, 0},
        {"lived apart all year", {MARK(ws_ss_lived_no)}, 25000},
        {"no answer: as for spouses who lived together", {}, 0},
        {"both answers: the NO box, tested last, decides",
         {MARK(ws_ss_lived_yes), MARK(ws_ss_lived_no)},
         25000},
    };
    for (const Row& r : rows) {
        auto entries = r.boxes;
        entries.push_back(MARK(status_separate));
        entries.push_back(ENTER(f1040_7, "10000"));
        entries.push_back(ENTER(f1040_21a, "6000"));
        ReturnCase c{.name = r.name, .entries = entries, .values = {VALUE(ss_base_amount, r.base)}};
        check_case(c);
    }
}

// A second status mark stays in the record after its warning; each step then takes the last
// marked box in its own order of testing.
TEST(ComputeOpenCases, TwoStatusesMarkedFollowEachStepsOrder) {
    const ReturnCase cases[] = {
        {.name = "single and joint: joint in every step",
         .entries = {MARK(status_single), MARK(status_joint), ENTER(f1040_7, "200000")},
         .values = {VALUE(bracket28_top, 82150), VALUE(standard_deduction, 5700),
                    VALUE(exemption_threshold, 150000), VALUE(ss_base_amount, 32000)}},
        {.name = "single and separate: brackets separate, exemptions single",
         .entries = {MARK(status_single), MARK(status_separate), ENTER(f1040_7, "200000")},
         .values = {VALUE(bracket28_top, 41075), VALUE(standard_deduction, 2850),
                    VALUE(exemption_threshold, 100000), VALUE(ss_base_amount, 0),
                    VALUE(itemized_threshold, 50000)}},
        {.name = "head of household and widow(er): base amount of both 25000",
         .entries = {MARK(status_hoh), MARK(status_widow), ENTER(f1040_7, "200000")},
         .values = {VALUE(bracket28_top, 70450), VALUE(standard_deduction, 5000),
                    VALUE(exemption_threshold, 150000), VALUE(ss_base_amount, 25000)}},
    };
    for (const ReturnCase& c : cases)
        check_case(c);
}

} // namespace
