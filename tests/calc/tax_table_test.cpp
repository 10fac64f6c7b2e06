// The 1991 tax table and rate schedules: table incomes and taxes by filing status, incomes with
// cents, and a tax that never falls as income rises.
#include <gtest/gtest.h>

#include <cmath>

#include "calc/tax_table.h"
#include "tests/support/returns.h"

namespace {

// Marks one filing status box (nullptr: none) on an empty return.
void set_status(char* box) {
    clear_return();
    if (box)
        copy_field(box, 2, "X");
}

// The table income tax_lookup taxes, from the bracket of the income in whole dollars.
float table_income(float income) {
    const float dollars = static_cast<float>(std::lround(income));
    if (dollars < 25)
        return table_midpoint_small(dollars);
    if (dollars < 3000)
        return table_midpoint_25(income);
    if (dollars < 50000)
        return table_midpoint_50(income);
    return income;
}

TEST(TaxTable, TableIncomeAndTaxByFilingStatus) {
    struct Row {
        char* status;
        float income;
        float table;
        int32_t tax;
    };
    char* single = tax_return.status_single;
    const Row rows[] = {
        {single, 0, 1, 0},
        {single, 4, 1, 0},
        {single, 5, 13, 2},
        {single, 14, 13, 2},
        {single, 15, 20, 3},
        {single, 24, 20, 3},
        {single, 25, 37, 6},
        {single, 49, 37, 6},
        {single, 50, 62, 9},
        {single, 2999, 2987, 448},
        {single, 3000, 3025, 454},
        {single, 3049, 3025, 454},
        {single, 3050, 3075, 461},
        {single, 20350, 20375, 3060},
        {single, 30000, 30025, 5762},
        {single, 49999, 49975, 11368},
        {single, 50000, 50000, 11376},
        {tax_return.status_joint, 60000, 60000, 12380},
        {tax_return.status_hoh, 45000, 45025, 9058},
        {tax_return.status_separate, 100000, 100000, 27558},
        // Cents choose the bracket of the income in whole dollars.
        {single, 2999.6f, 3025, 454},
    };
    for (const Row& r : rows) {
        set_status(r.status);
        EXPECT_EQ(table_income(r.income), r.table) << r.income;
        EXPECT_EQ(tax_lookup(r.income), r.tax) << r.income;
    }
}

TEST(TaxTable, ExactlyFiftyCentsOfTaxRoundsUp) {
    set_status(tax_return.status_single);
    EXPECT_EQ(rate_schedule_tax(30025), 5761.5f);
    EXPECT_EQ(tax_lookup(30000), 5762);
}

// Cents never move an income into a dearer bracket: the tax of an income with cents is the tax
// of the income in whole dollars, or the rate-schedule tax from 50,000 dollars on.
TEST(TaxTable, IncomeWithCentsIsTaxedByItsWholeDollars) {
    struct Row {
        float income;
        int32_t tax;
    };
    set_status(tax_return.status_single);
    const Row rows[] = {
        {4.4f, 0},      {4.6f, 2},         {14.4f, 2},        {24.4f, 3},        {24.6f, 6},
        {2999.4f, 448}, {49999.4f, 11368}, {49999.6f, 11375}, {50000.4f, 11376},
    };
    for (const Row& r : rows)
        EXPECT_EQ(tax_lookup(r.income), r.tax) << r.income;
}

TEST(TaxTable, TaxNeverFallsAsIncomeRises) {
    char* statuses[] = {tax_return.status_single,   tax_return.status_joint,
                        tax_return.status_separate, tax_return.status_hoh,
                        tax_return.status_widow,    nullptr};
    for (char* status : statuses) {
        set_status(status);
        int32_t previous = 0;
        for (int tenths = 0; tenths <= 600000; ++tenths) {
            const float income = static_cast<float>(tenths / 10.0);
            const int32_t tax = tax_lookup(income);
            ASSERT_GE(tax, previous) << income;
            previous = tax;
        }
    }
}

TEST(TaxTable, MidpointsOfTheBrackets) {
    struct Row {
        float (*midpoint)(float);
        float income;
        float table;
    };
    const Row rows[] = {
        {table_midpoint_small, 0, 1},
        {table_midpoint_small, 4.5f, 13},
        {table_midpoint_small, 14.5f, 20},
        {table_midpoint_25, 100, 112},
        {table_midpoint_25, 124, 112},
        {table_midpoint_25, 125, 137},
        {table_midpoint_25, 150, 162},
        {table_midpoint_25, 175, 187},
        {table_midpoint_25, 199.4f, 187},
        {table_midpoint_25, 199.5f, 212},
        {table_midpoint_50, 3149, 3125},
        {table_midpoint_50, 3150, 3175},
        {table_midpoint_50, 3199, 3175},
        {table_midpoint_50, 3199.5f, 3225},
        // Far beyond the table: no overflow of the integer bracket arithmetic.
        {table_midpoint_25, 3e9f, 2147483600.0f + 37},
        {table_midpoint_50, 3e9f, 2147483600.0f + 25},
    };
    for (const Row& r : rows)
        EXPECT_EQ(r.midpoint(r.income), r.table) << r.income;
}

TEST(RateSchedule, EachStatusHasItsBrackets) {
    struct Row {
        char* status;
        float income;
        float tax;
    };
    // Tops of the 15% and 28% brackets: 15% of the first, plus 28% of the band between.
    const Row rows[] = {
        {tax_return.status_single, 20350, 3052.5f}, {tax_return.status_single, 49300, 11158.5f},
        {tax_return.status_joint, 34000, 5100},     {tax_return.status_joint, 82150, 18582},
        {tax_return.status_widow, 82150, 18582},    {tax_return.status_separate, 17000, 2550},
        {tax_return.status_separate, 41075, 9291},  {tax_return.status_hoh, 27300, 4095},
        {tax_return.status_hoh, 70450, 16177},      {tax_return.status_single, 49400, 11189.5f},
        {tax_return.status_single, 0, 0},
    };
    for (const Row& r : rows) {
        set_status(r.status);
        EXPECT_FLOAT_EQ(rate_schedule_tax(r.income), r.tax) << r.income;
    }
}

} // namespace
