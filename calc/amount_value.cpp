// Reading an amount or count text as a number, the way the C library's decimal conversion reads
// it from the start of the text: leading white space, an optional sign, digits with an optional
// decimal point and an optional exponent; reading stops at the first character that cannot
// continue the number, and a text without a number reads as 0.
//
// Only the decimal form is read ("inf", "nan" and "0x1p3" are not numbers here), the decimal
// point is always '.', whatever the locale, and a value beyond the 32-bit range of whole dollars
// reads as +-2147483647, the largest amount a text of the record can show.
#include "calc/amount.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>

namespace {

constexpr double AMOUNT_LIMIT = 2147483647.0;
constexpr long EXPONENT_CAP = 100000; // far beyond any double, short of overflowing a long
constexpr long WHOLE_DIGITS_EXACT = 15;

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

bool is_space(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// For a number the conversion found out of range: 1 when it is too large, 0 when too small.
// The decimal order of its first significant digit, plus the exponent, decides.
bool too_large(const char* p) {
    long order = 0;
    bool significant = false;
    for (; is_digit(*p); ++p)
        if (significant || *p != '0') {
            significant = true;
            ++order;
        }
    if (*p == '.')
        for (++p; is_digit(*p); ++p) {
            if (significant)
                continue;
            if (*p != '0')
                significant = true;
            else
                --order;
        }
    long exponent = 0;
    if ((*p == 'e' || *p == 'E')) {
        const char* q = p + 1;
        const bool negative = *q == '-';
        if (*q == '+' || *q == '-')
            ++q;
        for (; is_digit(*q); ++q)
            if (exponent < EXPONENT_CAP)
                exponent = exponent * 10 + (*q - '0');
        if (negative)
            exponent = -exponent;
    }
    return order + exponent > 0;
}

} // namespace

double amount_value(const char* text) {
    if (*text == '\0') // most fields of a return are empty
        return 0;
    const char* p = text;
    while (is_space(*p))
        ++p;
    const bool negative = *p == '-';
    if (*p == '+' || *p == '-')
        ++p;
    if (!is_digit(*p) && !(*p == '.' && is_digit(p[1])))
        return 0;
    // Whole dollars, the usual text, are read directly: up to 15 digits are exact in a double,
    // so the result is the one the general conversion gives.
    const char* q = p;
    int64_t whole = 0;
    for (; is_digit(*q) && q - p < WHOLE_DIGITS_EXACT; ++q)
        whole = whole * 10 + (*q - '0');
    if (!is_digit(*q) && *q != '.' && *q != 'e' && *q != 'E') {
        const double value = std::min(static_cast<double>(whole), AMOUNT_LIMIT);
        return negative ? -value : value;
    }
    double value = 0;
    const auto result = std::from_chars(p, p + std::strlen(p), value, std::chars_format::general);
    if (result.ec == std::errc::result_out_of_range)
        value = too_large(p) ? AMOUNT_LIMIT : 0;
    if (value > AMOUNT_LIMIT)
        value = AMOUNT_LIMIT;
    return negative ? -value : value;
}
