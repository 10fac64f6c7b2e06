// Field checks: what happens to an entry when the user leaves its field. check_field runs the
// checks below in order, the first that answers ending the call: yes and no both marked, two
// filing statuses, a spouse exemption with the wrong status, the capital loss limit, the
// long-term capital gain question, the medical and job-expense boxes, the dependent, health
// insurance and social security worksheets, and finally the normal form of every amount. A field
// is known by its target in the return record, so the same rule holds on whatever screen it is
// edited. Amounts are rewritten as whole dollars right-justified in 10 columns; every other
// entry stays as typed.
#include "editor/field_check.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "calc/amount.h"
#include "calc/compute.h"
#include "data/tax_return.h"

namespace {

constexpr TaxReturn& r = tax_return;

// The YES and NO boxes of each question, in the order they are tested.
char* const yes_no_pairs[][2] = {
    {r.pec_you_yes, r.pec_you_no},         {r.pec_spouse_yes, r.pec_spouse_no},
    {r.schb_11a_yes, r.schb_11a_no},       {r.schb_12_yes, r.schb_12_no},
    {r.ws_ss_lived_yes, r.ws_ss_lived_no},
};

char* const filing_statuses[] = {
    r.status_single, r.status_joint, r.status_separate, r.status_hoh, r.status_widow,
};

// Every width-10 amount field of the screens (the dependents' relationship fields are text).
char* const amount_fields[] = {
    r.f1040_7,
    r.f1040_8a,
    r.f1040_8b,
    r.f1040_9,
    r.f1040_10,
    r.f1040_11,
    r.f1040_12,
    r.f1040_13,
    r.f1040_14,
    r.f1040_15,
    r.f1040_16a,
    r.f1040_16b,
    r.f1040_17a,
    r.f1040_17b,
    r.f1040_18,
    r.f1040_19,
    r.f1040_20,
    r.f1040_21a,
    r.f1040_22,
    r.f1040_24a,
    r.f1040_24b,
    r.f1040_27,
    r.f1040_28,
    r.f1040_29,
    r.f1040_47,
    r.f1040_48,
    r.recapture_4255,
    r.recapture_8611,
    r.recapture_8828,
    r.f1040_50,
    r.f1040_51,
    r.f1040_52,
    r.tax_4970,
    r.tax_4972,
    r.f1040_41,
    r.f1040_42,
    r.f1040_43,
    r.credit_3800,
    r.credit_8396,
    r.credit_8801,
    r.credit_other,
    r.f1040_54,
    r.f1040_55,
    r.f1040_56,
    r.f1040_57,
    r.f1040_58,
    r.f1040_59,
    r.medical_expenses,
    r.scha_5,
    r.scha_6,
    r.scha_7,
    r.scha_9a,
    r.scha_9b,
    r.scha_10,
    r.scha_11,
    r.scha_13,
    r.scha_14,
    r.scha_15,
    r.casualty_loss,
    r.moving_expense,
    r.scha_19,
    r.scha_20,
    r.gambling_losses,
    r.scha_25_other,
    r.schb_sf_amount,
    r.schb_int_amount[0],
    r.schb_int_amount[1],
    r.schb_int_amount[2],
    r.schb_int_amount[3],
    r.schb_int_amount[4],
    r.schb_3,
    r.schb_div_amount[0],
    r.schb_div_amount[1],
    r.schb_div_amount[2],
    r.schb_div_amount[3],
    r.schb_div_amount[4],
    r.schb_7,
    r.schb_8,
    r.ws_disability_income,
    r.ws_parsonage,
    r.ws_meals_lodging,
    r.ws_military,
    r.excl_sec135,
    r.excl_sec911,
    r.excl_sec931,
    r.excl_sec933,
    r.se_health_premiums,
};

bool is_amount_field(const char* target) {
    for (const char* f : amount_fields)
        if (f == target)
            return true;
    return false;
}

bool is_filing_status(const char* target) {
    for (const char* f : filing_statuses)
        if (f == target)
            return true;
    return false;
}

// Rewrites an amount text (a field of 11 bytes) as whole dollars right-justified in 10
// columns. Refuses, leaving the text as typed, when the single-precision value lies beyond
// the 32-bit range of whole dollars or its whole-dollar text would not fit in 10 columns:
// those values are reported like any other invalid number.
bool normalise(char* text) {
    constexpr float TWO_POW_31 = 2147483648.0f;
    double value = amount_value(text);
    if (!(std::fabs(value) < 1e10))
        return false;
    float single = static_cast<float>(value);
    if (!(single > -1e9f && single < TWO_POW_31))
        return false;
    char digits[16];
    std::snprintf(digits, sizeof digits, "%d", static_cast<int>(round_amount(single)));
    right_justify(digits);
    std::memcpy(text, digits, std::strlen(digits) + 1);
    return true;
}

// The common ending of the checks that ask for a box or a worksheet: an amount that is not a
// number (or too large to hold) is reported, a valid one is normalised and answers code.
int16_t normalised_or_not_number(char* text, int16_t code) {
    if (not_numeric(text) || !normalise(text))
        return CHECK_NOT_NUMBER;
    return code;
}

double loss_limit() {
    return is_marked(r.status_separate) ? -1500.0 : -3000.0;
}

} // namespace

int not_numeric(const char* text) {
    for (const char* p = text; *p; ++p) {
        char c = *p;
        if (c != ' ' && c != '-' && c != '.' && !(c >= '0' && c <= '9'))
            return 1;
    }
    return 0;
}

int16_t check_field(char* target, int16_t /*width*/, int16_t /*index*/) {
    for (const auto& pair : yes_no_pairs)
        if (is_marked(pair[0]) && is_marked(pair[1]))
            return CHECK_YES_AND_NO;

    if (is_filing_status(target) && is_marked(target))
        for (const char* other : filing_statuses)
            if (other != target && is_marked(other))
                return CHECK_TWO_STATUSES;

    if (target == r.f1040_6b && is_marked(target) &&
        (is_marked(r.status_single) || is_marked(r.status_separate)))
        return CHECK_SPOUSE_EXEMPTION;

    if ((target == r.f1040_13 || target == r.f1040_14) && amount_value(target) < 0) {
        if (not_numeric(r.f1040_13) || !normalise(r.f1040_13))
            return CHECK_NOT_NUMBER;
        if (amount_value(r.f1040_13) + amount_value(r.f1040_14) < loss_limit())
            return CHECK_CAPITAL_LOSS;
    }

    if (target == r.f1040_13) {
        compute_return(); // with the text as typed: the question depends on the new total
        if (computed.taxable_income > computed.bracket28_top && amount_value(target) > 0)
            return normalised_or_not_number(target, CHECK_LTCG_QUESTION);
    }

    if (target == r.medical_expenses && amount_value(target) > 0)
        return normalised_or_not_number(target, CHECK_MEDICAL);

    if (target == r.scha_20 && amount_value(r.scha_20) + amount_value(r.scha_19) > 0)
        return normalised_or_not_number(target, CHECK_JOB_EXPENSES);

    if (target == r.f1040_33b && is_marked(target)) {
        if (is_marked(r.f1040_6a))
            return CHECK_DEPENDENT_SELF;
        if (!is_marked(r.ws_dep_skip))
            return EXIT_DEP_WORKSHEET;
    }

    if (target == r.f1040_12 && amount_value(target) > 0 && !is_marked(r.ws_seh_skip))
        return normalised_or_not_number(target, EXIT_SEH_WORKSHEET);

    if (target == r.f1040_21a && amount_value(target) > 0 && !is_marked(r.ws_ss_skip))
        return normalised_or_not_number(target, EXIT_SS_WORKSHEET);

    if (is_amount_field(target)) {
        if (not_numeric(target))
            return CHECK_NOT_NUMBER;
        if (target[0] == '\0')
            return CHECK_OK;
        return normalise(target) ? CHECK_REDRAW : CHECK_NOT_NUMBER;
    }
    return CHECK_OK;
}
