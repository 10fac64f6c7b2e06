// The summary as data: its lines in the order a program without a screen lists them, the
// computed texts they carry, and a layout in which no two lines or headings share a place.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "calc/compute.h"
#include "data/tax_return.h"
#include "report/summary.h"
#include "tests/support/returns.h"

namespace {

std::string value_of_label(const std::vector<SummaryPair>& pairs, const std::string& label) {
    for (const SummaryPair& p : pairs)
        if (label == p.label)
            return p.value;
    ADD_FAILURE() << "no line " << label;
    return {};
}

TEST(SummaryPairs, LeftColumnTopToBottomThenTheRightOne) {
    const std::vector<SummaryPair> pairs = summary_pairs();
    ASSERT_EQ(summary_columns.size(), 2u);
    ASSERT_EQ(pairs.size(), summary_columns[0].lines.size() + summary_columns[1].lines.size());
    EXPECT_STREQ(pairs.front().label, "Total Income..............");
    EXPECT_STREQ(pairs[16].label, "REFUND DUE................");
    EXPECT_STREQ(pairs[17].label, "Allowable medical........");
    EXPECT_STREQ(pairs.back().label, "Taxable Dividend Income..");
    size_t i = 0;
    for (const SummaryColumn& column : summary_columns) {
        int16_t row = 0;
        for (const SummaryLine& line : column.lines) {
            EXPECT_GT(line.row, row) << line.label;
            row = line.row;
            EXPECT_EQ(pairs[i].label, line.label);
            EXPECT_EQ(pairs[i++].value, line.value);
        }
    }
}

TEST(SummaryPairs, CarryTheComputedTexts) {
    // Single, wages 30000, social security benefits 10000: 5000 of the benefits are taxable.
    clear_return();
    set_field(tax_return.status_single, "X");
    set_field(tax_return.f1040_7, "     30000");
    set_field(tax_return.f1040_21a, "     10000");
    compute_return();
    const std::vector<SummaryPair> pairs = summary_pairs();
    EXPECT_EQ(value_of_label(pairs, "Total Income.............."), "     35000");
    EXPECT_EQ(value_of_label(pairs, "Taxable Amount SS........."), "      5000");
    EXPECT_EQ(value_of_label(pairs, "Taxable Income............"), "     31600");
    EXPECT_EQ(value_of_label(pairs, "AMOUNT OWED..............."), "      6210");
    EXPECT_EQ(value_of_label(pairs, "Your Standard Deduction.."), "      3400");
}

// Every label ends before its value begins, and the 80-column pane has room for the value; no
// two texts start at the same place.
TEST(SummaryLayout, LinesAndHeadingsFitTheirPlaces) {
    std::set<std::pair<int, int>> places;
    for (const SummaryHeading& h : summary_headings)
        EXPECT_TRUE(places.insert({h.col, h.row}).second) << h.text;
    for (const SummaryColumn& column : summary_columns) {
        for (const SummaryLine& line : column.lines) {
            EXPECT_LT(column.label_col + static_cast<int>(std::strlen(line.label)),
                      column.value_col)
                << line.label;
            EXPECT_LE(column.value_col + DERIVED_CAP - 2, 80) << line.label;
            EXPECT_TRUE(places.insert({column.label_col, line.row}).second) << line.label;
        }
    }
}

} // namespace
