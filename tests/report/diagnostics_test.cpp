// The diagnostics report: which paragraphs are printed for which computed amounts, the items
// listed under paragraphs 4 and 7, and the line allowance that keeps the report at 62 lines.
// Computed values are set directly; the report is the last 62 lines of a run.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "data/tax_return.h"
#include "print_run.h"
#include "tests/support/case_name.h"
#include "tests/support/returns.h"

namespace {

// The first line of each paragraph, in the report's order.
const std::vector<std::string> paragraph_first = {
    ">>>Your itemized deductions have been reduced by",
    ">>>Your exemption amount has been reduced by",
    ">>>Part or all of your capital gain is subject to a maximum rate of 28%.",
    ">>>Since you can be claimed as a dependent by someone else,your standard",
    ">>>You are allowed a deduction for self-employed health insurance premiums you",
    ">>>None of your social security benefits are taxable.",
    ">>>The calculation to determine the amount of taxable social security",
};

// The report of the current return: its 62 lines (checked), without the 14 head lines.
std::vector<std::string> report_body() {
    const std::vector<std::string> all = split_lines(print_run_bytes());
    EXPECT_GE(all.size(), 62u);
    if (all.size() < 62)
        return {};
    EXPECT_EQ(all[all.size() - 62], "                          1991 1040 DIAGNOSTICS REPORT");
    return std::vector<std::string>(all.end() - 48, all.end());
}

// The numbers (1..7) of the paragraphs that the body holds, in order of appearance.
std::vector<int> paragraphs_of(const std::vector<std::string>& body) {
    std::vector<int> found;
    for (const std::string& l : body)
        for (size_t p = 0; p < paragraph_first.size(); ++p)
            if (l.rfind(paragraph_first[p], 0) == 0)
                found.push_back(static_cast<int>(p) + 1);
    return found;
}

// Lines of the body before the filler of empty lines.
size_t used_lines(const std::vector<std::string>& body) {
    size_t used = body.size();
    while (used > 0 && body[used - 1].empty())
        --used;
    return used;
}

class Diagnostics : public testing::Test {
  protected:
    void SetUp() override {
        clear_return();
        // Thresholds out of reach unless a case brings the amounts above them.
        computed.itemized_threshold = 100000;
        computed.exemption_threshold = 150000;
        computed.bracket28_top = 49300;
        computed.standard_deduction = 3400;
    }
};

TEST_F(Diagnostics, NoParagraphIsHeadAndFortyEightEmptyLines) {
    const std::vector<std::string> body = report_body();
    EXPECT_EQ(used_lines(body), 0u);
}

struct ParagraphCase {
    const char* name;
    void (*set)();
    std::vector<int> paragraphs;
};

const ParagraphCase paragraph_cases[] = {
    {"itemized reduced",
     [] {
         computed.agi = 200000;
         computed.itemized_total = 20000;
     },
     {1, 2}},
    {"AGI over the itemized threshold but not itemizing",
     [] {
         computed.agi = 120000;
         computed.itemized_total = 3400;
     },
     {}},
    {"equal itemized and standard with 33b marked: 4, not 1",
     [] {
         computed.agi = 120000;
         computed.itemized_total = 3400;
         set_field(tax_return.f1040_33b, "x");
     },
     {4}},
    {"capital gain rate",
     [] {
         computed.taxable_income = 60000;
         set_field(tax_return.f1040_13, "      5000");
         ltcg_answer = 'y';
     },
     {3}},
    {"answer Y but taxable income at the top of the bracket",
     [] {
         computed.taxable_income = 49300;
         set_field(tax_return.f1040_13, "      5000");
         ltcg_answer = 'Y';
     },
     {}},
    {"answer Y but lines 13 and 14 add up to 0",
     [] {
         computed.taxable_income = 60000;
         set_field(tax_return.f1040_13, "      5000");
         set_field(tax_return.f1040_14, "     -5000");
         ltcg_answer = 'Y';
     },
     {}},
    {"answer N",
     [] {
         computed.taxable_income = 60000;
         set_field(tax_return.f1040_13, "      5000");
         ltcg_answer = 'N';
     },
     {}},
    {"health insurance", [] { computed.se_health_deduction = 250; }, {5}},
    {"benefits but none taxable", [] { set_field(tax_return.f1040_21a, "      6000"); }, {6}},
    {"taxable benefits",
     [] {
         set_field(tax_return.f1040_21a, "      6000");
         computed.taxable_ss = 1200;
     },
     {7}},
};

class DiagnosticsParagraphs : public Diagnostics,
                              public testing::WithParamInterface<ParagraphCase> {};

TEST_P(DiagnosticsParagraphs, PrintsTheParagraphsThatApply) {
    GetParam().set();
    EXPECT_EQ(paragraphs_of(report_body()), GetParam().paragraphs);
}

INSTANTIATE_TEST_SUITE_P(Cases, DiagnosticsParagraphs, testing::ValuesIn(paragraph_cases),
                         CaseName());

// Every paragraph that can occur together, with all their items: exactly 48 lines, no filler.
void all_paragraphs_together() {
    computed.agi = 200000;           // 2
    computed.taxable_income = 60000; // 3
    set_field(tax_return.f1040_13, "      5000");
    ltcg_answer = 'Y';
    set_field(tax_return.f1040_33b, "X"); // 4, with its four items
    set_field(tax_return.ws_disability_income, "       100");
    set_field(tax_return.ws_parsonage, "       200");
    set_field(tax_return.ws_meals_lodging, "       300");
    set_field(tax_return.ws_military, "       400");
    computed.se_health_deduction = 250;            // 5
    set_field(tax_return.f1040_21a, "      6000"); // 7, with its four items
    computed.taxable_ss = 1200;
    set_field(tax_return.excl_sec135, "        10");
    set_field(tax_return.excl_sec911, "        20");
    set_field(tax_return.excl_sec931, "        30");
    set_field(tax_return.excl_sec933, "        40");
}

TEST_F(Diagnostics, AllParagraphsTogetherFillTheAllowanceExactly) {
    all_paragraphs_together();
    const std::vector<std::string> body = report_body();
    EXPECT_EQ(paragraphs_of(body), (std::vector<int>{2, 3, 4, 5, 7}));
    ASSERT_EQ(body.size(), 48u);
    EXPECT_EQ(body.back(), "               " + std::string("      6000") +
                               "                       divided by 2 =  " + std::string(10, '_'));
    EXPECT_EQ(diag_lines_left, 0);
}

// Items in their order between the head and tail of their paragraph; the two-line items carry
// their amount on the second line, in column 55 like the one-line items.
TEST_F(Diagnostics, ItemsOfTheDependentParagraph) {
    all_paragraphs_together();
    const std::vector<std::string> body = report_body();
    const auto at = std::find(body.begin(), body.end(), paragraph_first[3]);
    ASSERT_NE(at, body.end());
    const std::vector<std::string> expected = {
        "  entered on the dependent worksheet, if listed below:",
        "     >Disability income received.....................        100",
        "     >Rental value of a parsonage....................        200",
        "     >Value of meals and lodging furnished to you.... ",
        "      for the convenience of your employer...........        300",
        "     >Nontaxable quarters,allowances, and subsistence ",
        "      allowances for military personnel..............        400",
        "",
        ">>>You are allowed a deduction for self-employed health insurance premiums you",
    };
    ASSERT_GE(body.end() - at, 16);
    EXPECT_EQ(std::vector<std::string>(at + 7, at + 16), expected);
    // Every amount fills columns 55 to 64.
    for (const auto& [offset, amount] :
         {std::pair{8, "       100"}, std::pair{9, "       200"}, std::pair{11, "       300"},
          std::pair{13, "       400"}}) {
        EXPECT_EQ(at[offset].size(), 64u);
        EXPECT_EQ(at[offset].substr(54), amount);
    }
}

// A worksheet amount of 0, or none, leaves its item out without using up the allowance: the
// report stays 62 lines with the filler taking the place.
TEST_F(Diagnostics, ZeroOrEmptyItemsAreLeftOut) {
    all_paragraphs_together();
    set_field(tax_return.ws_parsonage, "         0");
    set_field(tax_return.ws_military, "");
    set_field(tax_return.excl_sec911, "        -5");
    const std::vector<std::string> body = report_body();
    EXPECT_EQ(used_lines(body), 48u - 1 - 2 - 1);
    for (const std::string& l : body) {
        EXPECT_EQ(l.find("parsonage"), std::string::npos);
        EXPECT_EQ(l.find("military personnel"), std::string::npos);
        EXPECT_EQ(l.find("Code Sec 911"), std::string::npos);
    }
}

} // namespace
