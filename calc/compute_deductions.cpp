// Steps 1 and 11 to 13 of compute_return: the Schedule A totals, limits and the reduction of
// itemized deductions for high incomes, the standard deduction (a dependent's included), the
// deduction of line 34, the exemption amount with its phase-out, and taxable income (line 37).
#include "calc/compute_steps.h"
#include "calc/filing_status.h"

namespace {

constexpr double MEDICAL_FLOOR_RATE = 0.075;
constexpr double MISC_FLOOR_RATE = 0.02;
constexpr double REDUCTION_CAP_RATE = 0.8;
constexpr double REDUCTION_RATE = 0.03;
constexpr float ITEMIZED_THRESHOLD = 100000;
constexpr float ITEMIZED_THRESHOLD_SEPARATE = 50000;
constexpr float DEPENDENT_MINIMUM = 550;
constexpr float EXEMPTION_PER_PERSON = 2150;
constexpr double REDUCTION_PER_STEP = 0.02;
// Dollars of excess AGI past the last whole step that start a further step. Amounts are whole
// dollars or half dollars, so anything under a cent is floating-point noise.
constexpr ext STEP_STARTED_FROM = 0.01L;

TaxReturn& r = tax_return;
ComputedValues& c = computed;

} // namespace

// Schedule A lines 8 (taxes), 12 (interest), 16 (gifts), 17 (casualty and theft), 18 (moving)
// and 25 (other miscellaneous deductions).
void scha_section_totals() {
    c.taxes_paid_total = sum(value_of(r.scha_5), value_of(r.scha_6), value_of(r.scha_7));
    c.interest_paid_total =
        sum(value_of(r.scha_9a), value_of(r.scha_9b), value_of(r.scha_10), value_of(r.scha_11));
    c.gifts_total = sum(value_of(r.scha_13), value_of(r.scha_14), value_of(r.scha_15));
    c.moving_total = sum(value_of(r.moving_expense));
    c.other_misc_total = sum(value_of(r.scha_25_other), value_of(r.gambling_losses));
    c.casualty_total = sum(value_of(r.casualty_loss));
}

namespace {

// The 1991 reduction of itemized deductions: the smaller of 80% of the deductions it may touch
// and 3% of AGI above the threshold.
void itemized_reduction() {
    c.itemized_reduction = 0;
    if (!(c.agi > c.itemized_threshold))
        return;
    c.itemized_protected =
        sum(c.medical_allowed, value_of(r.scha_11), c.casualty_total, value_of(r.gambling_losses));
    c.itemized_reducible = stored(ext(c.itemized_total) - c.itemized_protected);
    if (!(c.itemized_reducible > 0))
        return;
    c.itemized_cap = stored(c.itemized_reducible * ext(REDUCTION_CAP_RATE));
    c.itemized_excess_agi = stored(ext(c.agi) - c.itemized_threshold);
    c.itemized_three_percent = stored(c.itemized_excess_agi * ext(REDUCTION_RATE));
    c.itemized_reduction =
        c.itemized_cap <= c.itemized_three_percent ? c.itemized_cap : c.itemized_three_percent;
    if (c.itemized_reduction > 0)
        c.itemized_total = stored(ext(c.itemized_total) - round_amount(c.itemized_reduction));
}

} // namespace

// Schedule A lines 1 to 4 (medical above 7.5% of AGI), 21 to 24 (job and other expenses above
// 2% of AGI) and 26 (total, after the reduction for high incomes).
void scha_lines_1_to_26() {
    c.medical_floor = stored(c.agi * ext(MEDICAL_FLOOR_RATE));
    c.medical_total = sum(c.seh_to_medical, value_of(r.medical_expenses));
    c.medical_allowed = clamped(stored(ext(c.medical_total) - c.medical_floor));
    c.misc_floor = stored(c.agi * ext(MISC_FLOOR_RATE));
    c.misc_expenses = sum(value_of(r.scha_19), value_of(r.scha_20));
    c.misc_allowed = clamped(stored(ext(c.misc_expenses) - c.misc_floor));
    c.itemized_total =
        sum(c.medical_allowed, c.taxes_paid_total, c.interest_paid_total, c.gifts_total,
            c.moving_total, c.misc_allowed, c.other_misc_total, c.casualty_total);
    c.itemized_threshold =
        is_marked(r.status_separate) ? ITEMIZED_THRESHOLD_SEPARATE : ITEMIZED_THRESHOLD;
    itemized_reduction();
}

namespace {

// The standard deduction of someone another taxpayer can claim as a dependent: earned income
// (at least 550) up to the basic standard deduction, plus the additions for age and blindness.
void dependent_standard_deduction() {
    const int32_t wages_and_business =
        add_dollars(dollars(value_of(r.f1040_7)), dollars(value_of(r.f1040_12)));
    c.dep_earned_income =
        sum(ext(wages_and_business) - c.se_tax_deduction, dollars(value_of(r.ws_disability_income)),
            dollars(value_of(r.ws_parsonage)), dollars(value_of(r.ws_meals_lodging)),
            dollars(value_of(r.ws_military)));
    c.dep_std_floor =
        c.dep_earned_income >= DEPENDENT_MINIMUM ? c.dep_earned_income : DEPENDENT_MINIMUM;
    c.basic_std_deduction = status_constants[filing_status(SCHEDULE_ORDER)].standard_deduction;
    c.dep_std_limited =
        c.dep_std_floor <= c.basic_std_deduction ? c.dep_std_floor : c.basic_std_deduction;
    const float per_box =
        status_constants[filing_status(DEPENDENT_ADDITION_ORDER)].per_age_blind_box;
    c.age_blind_addition = stored(c.age_blind_boxes * ext(per_box));
    c.standard_deduction = sum(c.dep_std_limited, c.age_blind_addition);
}

} // namespace

// Line 33a (boxes for age and blindness) and line 34: the standard deduction, or the itemized
// deductions when they are larger (a tie takes the standard deduction).
void deduction_line_34() {
    c.age_blind_boxes = static_cast<float>(is_marked(r.age65_you) + is_marked(r.blind_you) +
                                           is_marked(r.age65_spouse) + is_marked(r.blind_spouse));
    const StatusConstants& status = status_constants[filing_status(SCHEDULE_ORDER)];
    c.standard_deduction =
        sum(c.age_blind_boxes * ext(status.per_age_blind_box), status.standard_deduction);
    if (is_marked(r.f1040_33b))
        dependent_standard_deduction();
    const bool itemize = c.itemized_total > c.standard_deduction;
    c.deduction = itemize ? c.itemized_total : c.standard_deduction;
    set_box(r.box_itemize, itemize);
}

namespace {

// The steps of the phase-out started by the excess AGI: every started step counts, however
// little of it is used ("for each $2,500, or part of $2,500").
float started_steps(float excess, float step) {
    const ext whole_steps = static_cast<ext>(static_cast<int32_t>(excess / ext(step)));
    const ext beyond = ext(excess) - whole_steps * step;
    return stored(beyond >= STEP_STARTED_FROM ? whole_steps + 1 : whole_steps);
}

// 2% of the exemption amount for each started step of AGI above the threshold, all of it beyond
// the range.
void exemption_phase_out() {
    c.exemption_reduction = 0;
    if (!(c.agi > c.exemption_threshold))
        return;
    c.exemption_excess = stored(ext(c.agi) - c.exemption_threshold);
    if (c.exemption_excess > c.exemption_range) {
        c.exemption_reduction = c.exemption_amount;
        c.exemption_amount = 0;
        return;
    }
    c.exemption_steps = started_steps(c.exemption_excess, c.exemption_step);
    c.exemption_reduction_rate = stored(c.exemption_steps * ext(REDUCTION_PER_STEP));
    c.exemption_reduction = stored(ext(c.exemption_amount) * c.exemption_reduction_rate);
    c.exemption_amount = stored(ext(c.exemption_amount) - c.exemption_reduction);
}

} // namespace

// Lines 35 (AGI less the deduction), 36 (exemptions after the phase-out) and 37 (taxable income).
void taxable_income_lines_35_to_37() {
    c.agi_less_deduction = clamped(stored(ext(c.agi) - round_amount(c.deduction)));
    c.exemption_amount = stored(c.exemptions_count * ext(EXEMPTION_PER_PERSON));
    const StatusConstants& status = status_constants[filing_status(EXEMPTION_ORDER)];
    c.exemption_threshold = status.exemption_threshold;
    c.exemption_step = status.exemption_step;
    c.exemption_range = status.exemption_range;
    exemption_phase_out();
    c.taxable_income = clamped(stored(ext(c.agi_less_deduction) - c.exemption_amount));
}
