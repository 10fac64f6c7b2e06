// Steps 14 to 16 of compute_return: the tax of line 38 with the 1991 maximum rate of 28% on a net
// long-term capital gain, the additional taxes of line 39, the credits, other taxes, payments and
// the refund or amount owed (lines 40 to 64), and the check boxes of these lines.
#include <limits>

#include "calc/compute.h"
#include "calc/compute_steps.h"
#include "calc/filing_status.h"
#include "calc/tax_table.h"

namespace {

constexpr double CAPITAL_GAIN_RATE = 0.28;

TaxReturn& r = tax_return;
ComputedValues& c = computed;

// A long double truncated toward zero to whole dollars, held within the 32-bit range.
int32_t truncated_dollars(ext v) {
    constexpr ext limit = std::numeric_limits<int32_t>::max();
    if (!(v < limit))
        return std::numeric_limits<int32_t>::max();
    if (!(v > -limit))
        return -std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(v);
}

// The tax with the 28% maximum rate: the regular tax on the larger of the 15% bracket (or taxable
// income below it) and the ordinary income, plus 28% of the rest, truncated to whole dollars.
void maximum_rate_tax() {
    c.cg_ordinary_income =
        stored(ext(c.taxable_income) - value_of(r.f1040_13) - value_of(r.f1040_14));
    c.cg_bracket_part = c.taxable_income >= c.bracket15_top ? c.bracket15_top : c.taxable_income;
    c.cg_regular_part =
        c.cg_bracket_part >= c.cg_ordinary_income ? c.cg_bracket_part : c.cg_ordinary_income;
    c.cg_28_amount = stored(ext(c.taxable_income) - c.cg_regular_part);
    c.cg_28_tax =
        truncated_dollars(c.cg_28_amount * ext(CAPITAL_GAIN_RATE) + tax_lookup(c.cg_regular_part));
    if (c.cg_28_tax < c.income_tax)
        c.income_tax = static_cast<float>(c.cg_28_tax);
}

} // namespace

bool maximum_capital_gain_rate_applies() {
    return c.taxable_income > c.bracket28_top &&
           ext(value_of(r.f1040_13)) + value_of(r.f1040_14) > 0 && ltcg_yes();
}

// Lines 38 (tax), 39 (Forms 4970 and 4972) and 40.
void tax_lines_38_to_40() {
    c.income_tax = static_cast<float>(tax_lookup(c.taxable_income));
    const StatusConstants& status = status_constants[filing_status(SCHEDULE_ORDER)];
    c.bracket15_top = status.bracket15_top;
    c.bracket28_top = status.bracket28_top;
    c.cg_28_amount = 0;
    if (maximum_capital_gain_rate_applies())
        maximum_rate_tax();
    c.income_tax = clamped(c.income_tax);
    const double tax_4970 = value_of(r.tax_4970);
    const double tax_4972 = value_of(r.tax_4972);
    c.tax_before_credits = sum(c.income_tax, tax_4970, tax_4972);
    c.additional_taxes = sum(tax_4970, tax_4972);
    set_box(r.box_4970, tax_4970 > 0);
    set_box(r.box_4972, tax_4972 > 0);
}

// Lines 41 to 46 (credits), 47 to 53 (other taxes, total tax), 54 to 60 (payments), 62 (refund)
// and 64 (amount owed).
void credits_payments_lines_41_to_64() {
    const double credit_3800 = value_of(r.credit_3800);
    const double credit_8396 = value_of(r.credit_8396);
    const double credit_8801 = value_of(r.credit_8801);
    const double credit_other = value_of(r.credit_other);
    c.other_credits = sum(credit_8396, credit_3800, credit_8801, credit_other);
    c.total_credits =
        sum(value_of(r.f1040_42), value_of(r.f1040_43), value_of(r.f1040_41), c.other_credits);
    set_box(r.box_3800, credit_3800 > 0);
    set_box(r.box_8801, credit_8801 > 0);
    set_box(r.box_8396, credit_8396 > 0);
    set_box(r.box_other_credit, credit_other > 0);
    c.tax_after_credits = clamped(stored(ext(c.tax_before_credits) - c.total_credits));

    const double recapture_4255 = value_of(r.recapture_4255);
    const double recapture_8611 = value_of(r.recapture_8611);
    const double recapture_8828 = value_of(r.recapture_8828);
    c.total_tax = sum(c.tax_after_credits, value_of(r.f1040_47), value_of(r.f1040_48),
                      recapture_4255, recapture_8611, recapture_8828, value_of(r.f1040_50),
                      value_of(r.f1040_51), value_of(r.f1040_52));
    c.recapture_total = sum(recapture_4255, recapture_8611, recapture_8828);
    set_box(r.box_4255, recapture_4255 > 0);
    set_box(r.box_8611, recapture_8611 > 0);
    set_box(r.box_8828, recapture_8828 > 0);

    c.eic = static_cast<float>(value_of(r.f1040_56));
    c.payments_excl_eic = sum(value_of(r.f1040_54), value_of(r.f1040_55), value_of(r.f1040_57),
                              value_of(r.f1040_58), value_of(r.f1040_59));
    c.total_payments = sum(c.payments_excl_eic, c.eic);
    c.amount_owed = clamped(stored(ext(c.total_tax) - c.payments_excl_eic - c.eic));
    c.refund = clamped(stored(ext(c.eic) + c.payments_excl_eic - c.total_tax));
}

// Line 38's method boxes: Tax Table below 50,000 dollars; Tax Rate Schedule and Schedule D
// together when a long-term gain has the answer yes from 50,000 dollars on.
void tax_method_boxes_line_38() {
    const bool schedule_d = c.taxable_income > 49999 &&
                            ext(value_of(r.f1040_14)) + value_of(r.f1040_13) > 0 && ltcg_yes();
    set_box(r.box_rate_schedule, schedule_d);
    set_box(r.box_schd, schedule_d);
    set_box(r.box_tax_table, c.taxable_income < 50000);
}
