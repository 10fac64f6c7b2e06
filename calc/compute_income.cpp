// Steps 2 to 10 of compute_return: Schedule B totals, the exemption count, total income, the
// self-employment adjustments, the taxable part of social security benefits and adjusted gross
// income (Form 1040 lines 6 to 31).
#include "calc/compute_steps.h"
#include "calc/filing_status.h"

namespace {

constexpr double HALF = 0.5;
constexpr double QUARTER = 0.25;
// Base amount for married filing separately when the spouses lived apart all year.
constexpr float SS_BASE_LIVED_APART = 25000;

TaxReturn& r = tax_return;
ComputedValues& c = computed;

} // namespace

// Schedule B line 2 (interest), 4 (taxable interest), 6 (dividends), 9 (capital gain and
// nontaxable distributions), 10 (taxable dividends).
void schb_lines_2_to_10() {
    c.schb_interest = sum(value_of(r.schb_int_amount[0]), value_of(r.schb_int_amount[1]),
                          value_of(r.schb_int_amount[2]), value_of(r.schb_int_amount[3]),
                          value_of(r.schb_int_amount[4]), value_of(r.schb_sf_amount));
    c.schb_interest_net = clamped(stored(ext(c.schb_interest) - value_of(r.schb_3)));
    c.schb_cg_nontaxable = sum(value_of(r.schb_7), value_of(r.schb_8));
    c.schb_dividends = sum(value_of(r.schb_div_amount[0]), value_of(r.schb_div_amount[1]),
                           value_of(r.schb_div_amount[2]), value_of(r.schb_div_amount[3]),
                           value_of(r.schb_div_amount[4]));
    c.schb_dividends_net =
        clamped(stored(ext(c.schb_dividends) - value_of(r.schb_7) - value_of(r.schb_8)));
}

// Lines 6a to 6e: boxes checked and total exemptions (the three counts of line 6c and the boxes;
// the dependents' rows and line 6d are not counted).
void exemptions_line_6() {
    c.exempt_boxes = static_cast<float>(is_marked(r.f1040_6b) + is_marked(r.f1040_6a));
    c.exemptions_count = sum(value_of(r.dep_lived_count), value_of(r.dep_away_count),
                             value_of(r.dep_other_count), c.exempt_boxes);
}

// Lines 7 to 22 (only the taxable amounts of lines 16 and 17); social security joins in step 9.
void income_lines_7_to_22() {
    c.total_income =
        sum(value_of(r.f1040_7), value_of(r.f1040_8a), value_of(r.f1040_9), value_of(r.f1040_10),
            value_of(r.f1040_11), value_of(r.f1040_12), value_of(r.f1040_13), value_of(r.f1040_14),
            value_of(r.f1040_15), value_of(r.f1040_16b), value_of(r.f1040_17b),
            value_of(r.f1040_18), value_of(r.f1040_19), value_of(r.f1040_20), value_of(r.f1040_22));
}

// Line 25: one half of the self-employment tax, in whole dollars.
void se_tax_line_25() {
    c.se_tax_deduction = static_cast<float>(dollars(value_of(r.f1040_47) * ext(HALF)));
}

// Line 26: 25% of the premiums up to the business income; the rest of the premiums is carried to
// Schedule A medical expenses. Without business income neither happens.
void se_health_line_26() {
    c.seh_to_medical = 0;
    c.se_health_deduction = 0;
    if (!(value_of(r.f1040_12) > 0))
        return;
    c.seh_quarter = static_cast<float>(dollars(value_of(r.se_health_premiums) * ext(QUARTER)));
    const int32_t business = dollars(value_of(r.f1040_12));
    c.se_health_deduction =
        ext(c.seh_quarter) <= business ? c.seh_quarter : static_cast<float>(business);
    c.seh_to_medical =
        clamped(stored(ext(dollars(value_of(r.se_health_premiums))) - c.se_health_deduction));
}

// Line 30.
void adjustments_line_30() {
    c.total_adjustments =
        sum(value_of(r.f1040_24a), value_of(r.f1040_24b), c.se_tax_deduction, c.se_health_deduction,
            value_of(r.f1040_27), value_of(r.f1040_28), value_of(r.f1040_29));
}

namespace {

float ss_base_amount() {
    const FilingStatus status = filing_status(SS_BASE_ORDER);
    if (status == STATUS_SEPARATE && is_marked(r.ws_ss_lived_no))
        return SS_BASE_LIVED_APART;
    return status_constants[status].ss_base_amount;
}

} // namespace

// Line 21b, the social security benefits worksheet: the smaller of one half of the provisional
// income above the base amount and one half of the benefits. The worksheet's one half of the
// benefits is a single line in whole dollars, read both by the provisional income and as the cap.
void social_security_line_21b() {
    c.ss_half_benefits = static_cast<float>(dollars(value_of(r.f1040_21a) * ext(HALF)));
    c.modified_agi =
        sum(ext(c.total_income) - c.total_adjustments, dollars(value_of(r.excl_sec135)),
            dollars(value_of(r.excl_sec911)), dollars(value_of(r.excl_sec931)),
            dollars(value_of(r.excl_sec933)), dollars(value_of(r.f1040_8b)));
    c.ss_base_amount = ss_base_amount();
    c.ss_provisional_income = sum(c.modified_agi, c.ss_half_benefits);
    const ext above_base = ext(c.ss_provisional_income) - c.ss_base_amount;
    c.ss_half_excess = stored(above_base / 2);
    if (!(above_base > 0)) {
        c.taxable_ss = 0;
        return;
    }
    const float half_excess = stored(above_base * HALF); // may carry 50 cents
    c.taxable_ss = half_excess <= c.ss_half_benefits ? half_excess : c.ss_half_benefits;
}

// Lines 23 and 31.
void agi_lines_23_and_31() {
    c.total_income = clamped(sum(c.total_income, c.taxable_ss));
    c.agi = clamped(stored(ext(c.total_income) - c.total_adjustments));
}

// Tax-exempt interest of line 8b, for the summary.
void exempt_interest_line_8b() {
    c.exempt_interest = clamped(static_cast<float>(value_of(r.f1040_8b)));
}
