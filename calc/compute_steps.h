// The steps of compute_return, one function per group of form lines, and the arithmetic they
// share.
//
// Arithmetic: a field is read as a double (amount_value); sums and products are formed in long
// double from the stored operands and stored into a computed value as a 32-bit float; constants
// with a decimal point are doubles; round_amount gets its argument narrowed to float; a sum of
// rounded terms stays in 32-bit integers until a float term joins it.
#pragma once

#include <cstdint>
#include <cstring>

#include "calc/amount.h"
#include "data/tax_return.h"

using ext = long double;

// The value of an amount or count field; most fields of a return are empty.
inline double value_of(const char* field) {
    return field[0] == '\0' ? 0 : amount_value(field);
}

// A long double result stored as a computed value.
inline float stored(ext v) {
    return static_cast<float>(v);
}

// The sum of the operands, formed in long double, stored as a float.
template <class... T> float sum(T... operands) {
    return stored((ext{0} + ... + static_cast<ext>(operands)));
}

// A value "clamped": 0 when it is less than 0.
inline float clamped(float v) {
    return v < 0 ? 0 : v;
}

// round_amount of a wider value, narrowed to float first.
inline int32_t dollars(ext v) {
    return round_amount(static_cast<float>(v));
}

// A sum of whole-dollar terms in 32-bit integers, held at the integer limits rather than
// overflowing when amounts beyond any real return meet.
inline int32_t add_dollars(int32_t a, int32_t b) {
    const int64_t total = static_cast<int64_t>(a) + b;
    if (total > INT32_MAX)
        return INT32_MAX;
    if (total < -INT32_MAX)
        return -INT32_MAX;
    return static_cast<int32_t>(total);
}

// A computation-set check box: "X" when the condition holds, empty otherwise.
inline void set_box(char* box, bool condition) {
    box[0] = condition ? 'X' : '\0';
    if (condition)
        box[1] = '\0';
}

// The long-term capital gain question was answered yes.
inline bool ltcg_yes() {
    return ltcg_answer == 'Y' || ltcg_answer == 'y';
}

// Steps 1 to 18, in the order compute_return calls them.
void scha_section_totals();             // 1: Schedule A lines 8, 12, 16, 17, 18, 25
void schb_lines_2_to_10();              // 2: Schedule B totals
void exemptions_line_6();               // 3: lines 6a to 6e
void income_lines_7_to_22();            // 4: total income before social security
void se_tax_line_25();                  // 5: one half of the self-employment tax
void se_health_line_26();               // 6: self-employed health insurance
void adjustments_line_30();             // 7: total adjustments
void social_security_line_21b();        // 8: taxable social security benefits
void agi_lines_23_and_31();             // 9: total income and AGI
void exempt_interest_line_8b();         // 10
void scha_lines_1_to_26();              // 11: Schedule A limits, itemized total and reduction
void deduction_line_34();               // 12: standard or itemized deduction
void taxable_income_lines_35_to_37();   // 13: exemptions, their phase-out, taxable income
void tax_lines_38_to_40();              // 14: tax, 28% capital gain rate, additional taxes
void credits_payments_lines_41_to_64(); // 15: credits, other taxes, payments, result
void tax_method_boxes_line_38();        // 16
void derived_texts();                   // 17: every derived text field
void schb_transfer_lines_8a_and_9();    // 18
