// The 1991 regular income tax: below 50,000 dollars the tax table, whose amount is the
// rate-schedule tax on the middle of the table bracket that holds the income; from 50,000 dollars
// on the rate-schedule tax on the income itself. Both are rounded to whole dollars.
//
// The table's brackets: 0-5, 5-15, 15-25, then 25 dollars wide up to 3,000, then 50 dollars wide
// up to 50,000. The bracket is chosen from the income in whole dollars (round_amount), so that
// cents never move an income into the next bracket (49999.60 is taxed as 50,000 would be, never
// more, and 24.40 as 24).
#include "calc/tax_table.h"

#include <cstdint>

#include "calc/amount.h"
#include "calc/filing_status.h"

namespace {

constexpr double RATE_15 = 0.15;
constexpr double RATE_28 = 0.28;
constexpr double RATE_31 = 0.31;

float positive_or_zero(float v) {
    return v > 0 ? v : 0;
}

// The table income of a bracket that starts at a multiple of 100 plus the offset's bracket:
// n - r + offset, in a width that cannot overflow.
float bracket_income(int32_t n, int32_t r, int32_t offset) {
    return static_cast<float>(static_cast<int64_t>(n) - r + offset);
}

} // namespace

int32_t tax_lookup(float income) {
    const int32_t dollars = round_amount(income);
    float table_income = income;
    if (dollars < 25)
        table_income = table_midpoint_small(static_cast<float>(dollars));
    else if (dollars < 3000)
        table_income = table_midpoint_25(income);
    else if (dollars < 50000)
        table_income = table_midpoint_50(income);
    return round_amount(rate_schedule_tax(table_income));
}

float table_midpoint_small(float income) {
    float table_income = 1;
    if (income > 4 && income < 15)
        table_income = 13;
    if (income > 14 && income < 25)
        table_income = 20;
    return table_income;
}

// The 25-dollar brackets: their middles 12.5, 37.5, 62.5 and 87.5, truncated.
float table_midpoint_25(float income) {
    const int32_t n = round_amount(income);
    const int32_t r = n % 100;
    int32_t offset = 12;
    if (r > 24 && r < 50)
        offset = 37;
    if (r > 49 && r < 75)
        offset = 62;
    if (r > 74)
        offset = 87;
    return bracket_income(n, r, offset);
}

// The 50-dollar brackets: their middles 25 and 75.
float table_midpoint_50(float income) {
    const int32_t n = round_amount(income);
    const int32_t r = n % 100;
    return bracket_income(n, r, r > 49 ? 75 : 25);
}

float rate_schedule_tax(float income) {
    const StatusConstants& limits = status_constants[filing_status(SCHEDULE_ORDER)];
    const long double v = income;
    const float a31 = positive_or_zero(static_cast<float>((v - limits.bracket28_top) * RATE_31));
    const float e15 = positive_or_zero(static_cast<float>(v - limits.bracket15_top));
    const float e28 = positive_or_zero(static_cast<float>(v - limits.bracket28_top));
    const float a28 =
        positive_or_zero(static_cast<float>((static_cast<long double>(e15) - e28) * RATE_28));
    const float a15 = static_cast<float>((v - e15) * RATE_15);
    return static_cast<float>(static_cast<long double>(a31) + a28 + a15);
}
