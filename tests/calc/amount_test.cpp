// Amount conversions: whole-dollar rounding, rounding up, right-justification, check boxes,
// reading amount texts and writing the amount text of a value.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "calc/amount.h"
#include "tests/calc/return_case.h"

namespace {

constexpr float INF = std::numeric_limits<float>::infinity();

TEST(RoundAmount, RoundsToWholeDollars) {
    struct Row {
        float x;
        int32_t want;
    };
    const Row rows[] = {
        // The listed cases.
        {0.0f, 0},
        {2.4f, 2},
        {2.5f, 3},
        {2.6f, 3},
        {-2.4f, -2},
        {-2.6f, -3},
        {-2.5f, -3},
        {0.495f, 1},
        {12.5f, 13},
        {7.25f, 7},
        // Just either side of the thresholds: 0.494 and 0.495 as doubles against a float
        // fraction; the band between them is dropped (under 50 cents).
        {12.49f, 12},
        {12.4935f, 12},
        {12.4945f, 12},
        {12.495f, 12},
        {-12.4945f, -12},
        {12.4951f, 13},
        {-12.4951f, -13},
        {4500.5f, 4501},
        // The next dollar is whole + 1, even where x + 1 in single precision rounds to even.
        {4194303.75f, 4194304},
        {-4194303.75f, -4194304},
        {8388607.5f, 8388608},
        // Large whole amounts are exact up to the float's precision.
        {16777216.0f, 16777216},
        {2147483520.0f, 2147483520},
        // Beyond the 32-bit range: held at the limit, symmetric; NaN counts as 0.
        {2147483648.0f, 2147483647},
        {1e10f, 2147483647},
        {-1e10f, -2147483647},
        {INF, 2147483647},
        {-INF, -2147483647},
        {std::nanf(""), 0},
    };
    for (const Row& r : rows)
        EXPECT_EQ(round_amount(r.x), r.want) << r.x;
}

// The fraction is taken in single precision; taken in long double and narrowed, it is the same
// for every float: both are exact. Checked on floats of every size and on the thresholds.
TEST(RoundAmount, FractionInSinglePrecisionIsTheExactOne) {
    auto wide_fraction_rounding = [](float x) {
        if (std::isnan(x) || x == 0)
            return int32_t{0};
        const float magnitude = std::fabs(x);
        if (magnitude >= 2147483648.0f)
            return x < 0 ? -2147483647 : 2147483647;
        const auto whole = static_cast<int32_t>(magnitude);
        const auto fraction = static_cast<float>(static_cast<long double>(magnitude) - whole);
        const int32_t rounded = fraction > 0.495 ? whole + 1 : whole;
        return x < 0 ? -rounded : rounded;
    };
    uint32_t bits = 12345;
    for (int i = 0; i < 5000000; ++i) {
        bits = bits * 1664525u + 1013904223u; // every exponent and sign in turn
        float x;
        std::memcpy(&x, &bits, sizeof x);
        ASSERT_EQ(round_amount(x), wide_fraction_rounding(x)) << x;
        const float near = std::nextafter(std::floor(std::fabs(x)) + 0.495f, 0.0f);
        ASSERT_EQ(round_amount(near), wide_fraction_rounding(near)) << near;
    }
}

TEST(RoundUp, CountsAFractionAboveOneCentAsAWholeOne) {
    struct Row {
        float x;
        float want;
    };
    const Row rows[] = {
        {0.0f, 0}, {2.0f, 2},   {2.5f, 3},    {2.005f, 2},    {3.02f, 4},       {3.01f, 3},
        {3.0f, 3}, {-2.5f, -2}, {4.0004f, 4}, {1e10f, 1e10f}, {-1e10f, -1e10f}, {std::nanf(""), 0},
    };
    for (const Row& r : rows)
        EXPECT_EQ(round_up(r.x), r.want) << r.x;
}

TEST(RightJustify, PadsShortTextsToTenColumns) {
    struct Row {
        const char* text;
        const char* want;
    };
    const Row rows[] = {
        {"", ""},
        {"7", "         7"},
        {"-123", "      -123"},
        {"123456789", " 123456789"},
        {"1234567890", "1234567890"},
        {"12345678901", "12345678901"},
    };
    for (const Row& r : rows) {
        char buffer[16] = {};
        std::string(r.text).copy(buffer, sizeof buffer - 1);
        right_justify(buffer);
        EXPECT_STREQ(buffer, r.want) << '"' << r.text << '"';
    }
}

TEST(IsMarked, AnXAnywhereMarksTheBox) {
    struct Row {
        const char* text;
        int want;
    };
    const Row rows[] = {
        {"X", 1}, {"x", 1}, {" X", 1}, {"ax", 1}, {"", 0}, {" ", 0}, {"Y", 0}, {"1", 0},
    };
    for (const Row& r : rows)
        EXPECT_EQ(is_marked(r.text), r.want) << '"' << r.text << '"';
}

TEST(AmountValue, ReadsTheDecimalNumberAtTheStartOfTheText) {
    const std::string digits200(200, '9');
    const std::string tiny = "0." + std::string(400, '0') + "1";
    struct Row {
        std::string text;
        double want;
    };
    const Row rows[] = {
        {"", 0},
        {"      3400", 3400},
        {"  -12.5", -12.5},
        {"12.50", 12.5},
        {"+5", 5},
        {".5", 0.5},
        {"5.", 5},
        {"1e3", 1000},
        {"2E-1", 0.2},
        {"\t 7", 7},
        // Reading stops at the first character that cannot continue the number.
        {"12a", 12},
        {"4 5 6", 4},
        {"5-3", 5},
        {"1e", 1},
        {"1e+", 1},
        {"0x10", 0},
        // Texts without a number, and the words the C library also knows, read as 0.
        {"-", 0},
        {".", 0},
        {"abc", 0},
        {"$5", 0},
        {"nan", 0},
        {"inf", 0},
        {"-infinity", 0},
        // Beyond the 32-bit range of whole dollars: held at +-2147483647.
        {"99999999999", 2147483647.0},
        {"9999999999", 2147483647.0},
        {digits200, 2147483647.0},
        {"1e999", 2147483647.0},
        {"-1e999", -2147483647.0},
        {"2147483647", 2147483647.0},
        {"-2147483648", -2147483647.0},
        // Too small for a double: 0.
        {"1e-999", 0},
        {tiny, 0},
    };
    for (const Row& r : rows)
        EXPECT_EQ(amount_value(r.text.c_str()), r.want) << '"' << r.text << '"';
}

TEST(AmountText, IsTheRoundedValueRightJustified) {
    struct Row {
        float value;
        std::size_t cap;
        const char* want;
    };
    const Row rows[] = {
        {0, 12, "         0"},
        {12.5f, 12, "        13"},
        {-3400.4f, 12, "     -3400"},
        {1234567890.0f, 12, "1234567936"}, // the float nearest 1234567890
        {1e12f, 12, "2147483647"},
        {-1e12f, 12, "-2147483647"},
        // A buffer too small for the text gets the largest amount it can show, never a
        // cut-off number.
        {-1e12f, 11, "-999999999"},
        {123456, 4, "999"},
    };
    for (const Row& r : rows) {
        char buffer[16];
        amount_text(r.value, buffer, r.cap);
        EXPECT_STREQ(buffer, r.want) << r.value << " in " << r.cap;
    }
}

} // namespace
