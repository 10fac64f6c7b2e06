// Steps 17 and 18 of compute_return: every derived text field rewritten from its value, and the
// Schedule B results copied to Form 1040 lines 8a and 9.
#include <algorithm>
#include <charconv>

#include "calc/compute_steps.h"

namespace {

TaxReturn& r = tax_return;
ComputedValues& c = computed;

struct DerivedText {
    char* text;
    size_t cap;
    const float* value;
};

template <size_t N> DerivedText derived(char (&text)[N], const float& value) {
    return {text, N, &value};
}

// Each derived amount text and the value it shows, as the forms, the summary and the
// diagnostics read them.
const DerivedText amount_texts[] = {
    derived(r.f1040_21b, c.taxable_ss),
    derived(r.f1040_23, c.total_income),
    derived(r.f1040_25, c.se_tax_deduction),
    derived(r.f1040_26, c.se_health_deduction),
    derived(r.f1040_30, c.total_adjustments),
    derived(r.f1040_31, c.agi),
    derived(r.f1040_34, c.deduction),
    derived(r.f1040_35, c.agi_less_deduction),
    derived(r.f1040_36, c.exemption_amount),
    derived(r.f1040_37, c.taxable_income),
    derived(r.f1040_38, c.income_tax),
    derived(r.f1040_39, c.additional_taxes),
    derived(r.f1040_40, c.tax_before_credits),
    derived(r.f1040_44, c.other_credits),
    derived(r.f1040_45, c.total_credits),
    derived(r.f1040_46, c.tax_after_credits),
    derived(r.f1040_49, c.recapture_total),
    derived(r.f1040_53, c.total_tax),
    derived(r.f1040_60, c.total_payments),
    derived(r.f1040_62, c.refund),
    derived(r.f1040_64, c.amount_owed),
    derived(r.scha_1, c.medical_total),
    derived(r.scha_3, c.medical_floor),
    derived(r.scha_4, c.medical_allowed),
    derived(r.scha_8, c.taxes_paid_total),
    derived(r.scha_12, c.interest_paid_total),
    derived(r.scha_16, c.gifts_total),
    derived(r.scha_17, c.casualty_total),
    derived(r.scha_18, c.moving_total),
    derived(r.scha_21, c.misc_expenses),
    derived(r.scha_23, c.misc_floor),
    derived(r.scha_24, c.misc_allowed),
    derived(r.scha_25, c.other_misc_total),
    derived(r.scha_26, c.itemized_total),
    derived(r.schb_2, c.schb_interest),
    derived(r.schb_4, c.schb_interest_net),
    derived(r.schb_6, c.schb_dividends),
    derived(r.schb_9, c.schb_cg_nontaxable),
    derived(r.schb_10, c.schb_dividends_net),
    derived(r.exempt_interest_text, c.exempt_interest),
    derived(r.itemized_reduction_text, c.itemized_reduction),
    derived(r.exemption_reduction_text, c.exemption_reduction),
    derived(r.standard_deduction_text, c.standard_deduction),
    derived(r.earned_income_text, c.dep_earned_income),
    derived(r.modified_agi_text, c.modified_agi),
    derived(r.ss_base_text, c.ss_base_amount),
    derived(r.ss_half_excess_text, c.ss_half_excess),
    derived(r.ss_half_benefits_text, c.ss_half_benefits),
    derived(r.payments_text, c.payments_excl_eic),
    derived(r.eic_text, c.eic),
    derived(r.cg_28_text, c.cg_28_amount),
    derived(r.seh_to_medical_text, c.seh_to_medical),
};

// The counts of lines 6a-6b, 6e and 33a: decimal, without justification.
const DerivedText count_texts[] = {
    derived(r.boxes_6ab, c.exempt_boxes),
    derived(r.f1040_6e, c.exemptions_count),
    derived(r.f1040_33a, c.age_blind_boxes),
};

void count_text(float value, char* out, size_t cap) {
    const auto end = std::to_chars(out, out + cap - 1, round_amount(value)).ptr;
    *end = '\0';
}

// Copies a derived text into an entered field of cap bytes.
void copy_text(char* field, size_t cap, const char* text) {
    const size_t n = std::min(std::strlen(text), cap - 1);
    std::memcpy(field, text, n);
    field[n] = '\0';
}

} // namespace

void derived_texts() {
    for (const DerivedText& t : amount_texts)
        amount_text(*t.value, t.text, t.cap);
    for (const DerivedText& t : count_texts)
        count_text(*t.value, t.text, t.cap);
}

// Lines 8a and 9 take the Schedule B results when there are any; total income reads them on the
// next call.
void schb_transfer_lines_8a_and_9() {
    if (c.schb_interest_net > 0)
        copy_text(r.f1040_8a, sizeof r.f1040_8a, r.schb_4);
    if (c.schb_dividends_net > 0)
        copy_text(r.f1040_9, sizeof r.f1040_9, r.schb_10);
}
