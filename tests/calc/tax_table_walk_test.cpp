// The whole 1991 tax table and a sample of the rate-schedule range, walked for every filing
// status against a statement of the 1991 tax rate schedules written here on its own: brackets and
// rates as printed, exact arithmetic in thousandths of a dollar, the table's brackets and their
// true middles, and rounding half up to whole dollars.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "calc/tax_table.h"
#include "tests/support/returns.h"

namespace {

// 1991 Tax Rate Schedules X, Y-1, Y-2 and Z: 15% up to the first limit, 28% up to the second,
// 31% above.
struct Schedule {
    const char* name;
    char* box;
    int64_t limit15;
    int64_t limit28;
};

// Tax in hundred-thousandths of a dollar on an income given in thousandths of a dollar.
int64_t schedule_tax(const Schedule& s, int64_t income_milli) {
    const int64_t l15 = s.limit15 * 1000;
    const int64_t l28 = s.limit28 * 1000;
    int64_t tax = 15 * std::min(income_milli, l15);
    if (income_milli > l15)
        tax += 28 * (std::min(income_milli, l28) - l15);
    if (income_milli > l28)
        tax += 31 * (income_milli - l28);
    return tax;
}

int32_t whole_dollars_half_up(int64_t tax) {
    return static_cast<int32_t>((tax + 50000) / 100000);
}

// The 1991 Tax Table: brackets 0-5, 5-15, 15-25, then 25 dollars wide to 3,000, then 50 dollars
// wide to 50,000; the tax of a bracket is the schedule's tax on its middle. From 50,000 on, the
// schedule's tax on the income itself.
int32_t expected_tax(const Schedule& s, int64_t income) {
    if (income >= 50000)
        return whole_dollars_half_up(schedule_tax(s, income * 1000));
    int64_t low = 0;
    int64_t width = 5;
    if (income >= 25 && income < 3000) {
        low = income / 25 * 25;
        width = 25;
    } else if (income >= 3000) {
        low = income / 50 * 50;
        width = 50;
    } else if (income >= 15) {
        low = 15;
        width = 10;
    } else if (income >= 5) {
        low = 5;
        width = 10;
    }
    const int64_t middle_milli = low * 1000 + width * 500;
    return whole_dollars_half_up(schedule_tax(s, middle_milli));
}

std::vector<Schedule> schedules() {
    return {
        {"single", tax_return.status_single, 20350, 49300},
        {"married filing jointly", tax_return.status_joint, 34000, 82150},
        {"qualifying widow(er)", tax_return.status_widow, 34000, 82150},
        {"married filing separately", tax_return.status_separate, 17000, 41075},
        {"head of household", tax_return.status_hoh, 27300, 70450},
    };
}

TEST(TaxTableWalk, EveryDollarOfTheTableMatchesTheSchedules) {
    for (const Schedule& s : schedules()) {
        clear_return();
        copy_field(s.box, 2, "X");
        for (int64_t income = 0; income < 50000; ++income)
            ASSERT_EQ(tax_lookup(static_cast<float>(income)), expected_tax(s, income))
                << s.name << ", taxable income " << income;
    }
}

// Every dollar from 50,000 to 400,000, which covers the 31% bracket of every status. Beyond
// about 430,000 dollars the 32-bit float working values hold a tax to 1/64 of a dollar, and a tax
// ending in 49 cents can come out a dollar high; the README notes this limit.
TEST(TaxTableWalk, RateScheduleRangeMatchesTheSchedules) {
    for (const Schedule& s : schedules()) {
        clear_return();
        copy_field(s.box, 2, "X");
        for (int64_t income = 50000; income <= 400000; ++income)
            ASSERT_EQ(tax_lookup(static_cast<float>(income)), expected_tax(s, income))
                << s.name << ", taxable income " << income;
    }
}

} // namespace
