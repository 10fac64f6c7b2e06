// Whole-dollar rounding, the rounding up of a quotient, right-justification of an amount text in
// its 10 columns, and the amount text of a value.
//
// Amounts are 32-bit floats in arithmetic and signed 32-bit whole dollars in texts. A float
// beyond the 32-bit range of whole dollars is held at +-2147483647 (the largest amount a text of
// the record shows), and a NaN counts as 0, so that no conversion ever leaves the integer range.
#include "calc/amount.h"

#include <cmath>
#include <cstring>
#include <limits>

namespace {

constexpr int32_t DOLLARS_MAX = std::numeric_limits<int32_t>::max();
constexpr float TWO_POW_31 = 2147483648.0f; // the first float beyond DOLLARS_MAX

// Fractions above 0.495 dollars round up; the comparison is made with the fraction held as a
// float, so 0.495 itself (a float slightly above 0.495) rounds up. The float 0.495f is the
// first float above 0.495 (the one before it is below), so "above 0.495" is "from 0.495f on",
// compared in single precision.
constexpr float ROUND_UP_FROM = 0.495f;
// A fraction of a step counts as started above this (round_up).
constexpr double STEP_STARTED_ABOVE = 0.01;

constexpr char DIGIT_PAIRS[] =
    "00010203040506070809101112131415161718192021222324252627282930313233"
    "34353637383940414243444546474849505152535455565758596061626364656667"
    "6869707172737475767778798081828384858687888990919293949596979899";

} // namespace

int32_t round_amount(float x) {
    // The magnitude is rounded and the sign put back: -2.5 gives -3 as 2.5 gives 3.
    const float magnitude = std::fabs(x);
    if (!(magnitude < TWO_POW_31))
        return std::isnan(x) ? 0 : x < 0 ? -DOLLARS_MAX : DOLLARS_MAX;
    const auto whole = static_cast<int32_t>(magnitude); // truncated
    // The fraction is exact in single precision: whole is the magnitude with its fraction bits
    // cleared (or the magnitude itself from 2^23 on, where a float has none), and the
    // difference of two floats within a factor of two of each other is a float.
    const float fraction = magnitude - static_cast<float>(whole);
    // The next dollar is whole + 1 in integer arithmetic: "x + 1" formed in single precision
    // rounds to even above 4194304 and would give whole + 2 for 4194303.75.
    // Fractions up to 0.495 are dropped, those from 0.494 to 0.495 included: they are under
    // 50 cents, and the instructions drop amounts under 50 cents.
    const int32_t rounded = whole + (fraction >= ROUND_UP_FROM ? 1 : 0);
    return x < 0 ? -rounded : rounded;
}

float round_up(float x) {
    if (std::isnan(x))
        return 0;
    // A float this large has no fraction: it is its own whole number.
    if (std::fabs(x) >= TWO_POW_31)
        return x;
    const auto whole = static_cast<int32_t>(x);
    const auto fraction = static_cast<float>(static_cast<long double>(x) - whole);
    return static_cast<float>(fraction > STEP_STARTED_ABOVE ? whole + 1 : whole);
}

void right_justify(char* text) {
    const size_t n = std::strlen(text);
    if (n == 0 || n >= 10)
        return;
    const size_t pad = 10 - n;
    std::memmove(text + pad, text, n + 1);
    std::memset(text, ' ', pad);
}

void amount_text(float value, char* out, size_t cap) {
    if (cap == 0)
        return;
    const int32_t dollars = round_amount(value);
    if (dollars == 0 && cap > 10) { // the most frequent amount: no digits to form
        std::memcpy(out, "         0", 11);
        return;
    }
    // Right-justified in 10 columns; only a negative amount of 10 digits takes 11.
    const size_t width = dollars < -999999999 ? 11 : 10;
    if (width < cap) {
        // Blanks first, then the digits from the right, two at a time from the table of the
        // hundred pairs, then the sign: every byte written once, straight into out.
        std::memcpy(out, "           ", width);
        out[width] = '\0';
        char* p = out + width;
        auto magnitude =
            dollars < 0 ? 0u - static_cast<uint32_t>(dollars) : static_cast<uint32_t>(dollars);
        while (magnitude >= 100) {
            const std::size_t pair = std::size_t{magnitude % 100} * 2;
            magnitude /= 100;
            *--p = DIGIT_PAIRS[pair + 1];
            *--p = DIGIT_PAIRS[pair];
        }
        if (magnitude >= 10) {
            *--p = DIGIT_PAIRS[std::size_t{magnitude} * 2 + 1];
            *--p = DIGIT_PAIRS[std::size_t{magnitude} * 2];
        } else {
            *--p = static_cast<char>('0' + magnitude);
        }
        if (dollars < 0)
            *--p = '-';
        return;
    }
    // Too long for the buffer: the amount of largest size that fits, never a cut-off number.
    const size_t fits = cap - 1;
    std::memset(out, '9', fits);
    if (dollars < 0 && fits > 0)
        out[0] = '-';
    out[fits] = '\0';
}
