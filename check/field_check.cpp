// Field checks: what happens to an entry when the user leaves its field. check_field runs the
// checks below in order, the first that answers ending the call: yes and no both marked, two
// filing statuses, a spouse exemption with the wrong status, the capital loss limit, the
// long-term capital gain question, the medical and job-expense boxes, the dependent, health
// insurance and social security worksheets, and finally the normal form of every amount. A field
// is known by its row of the field catalogue, found from its text in the return record: its
// rule column says which of the field's own checks applies, its kind whether it is an amount.
// Amounts are rewritten as whole dollars right-justified in 10 columns; every other entry stays
// as typed.
#include "check/field_check.h"

#include <cmath>
#include <vector>

#include "calc/amount.h"
#include "calc/compute.h"
#include "data/field_catalogue.h"
#include "data/tax_return.h"

namespace {

constexpr TaxReturn& r = tax_return;

// The YES and NO boxes of each question, in the order they are tested.
char* const yes_no_pairs[][2] = {
    {r.pec_you_yes, r.pec_you_no},         {r.pec_spouse_yes, r.pec_spouse_no},
    {r.schb_11a_yes, r.schb_11a_no},       {r.schb_12_yes, r.schb_12_no},
    {r.ws_ss_lived_yes, r.ws_ss_lived_no},
};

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
    amount_text(single, text, AMOUNT_CAP); // at most 10 characters in this range
    return true;
}

// The common ending of the checks that ask for a box or a worksheet: an amount that is not a
// number (or too large to hold) is reported, a valid one is normalised and answers result.
CheckResult normalised_or_not_number(char* text, CheckResult result) {
    if (not_numeric(text) || !normalise(text))
        return CheckResult::not_number;
    return result;
}

double loss_limit() {
    return is_marked(r.status_separate) ? -1500.0 : -3000.0;
}

bool other_status_marked(const char* target) {
    // The filing-status boxes, found in the catalogue once.
    static const std::vector<const char*> boxes = [] {
        std::vector<const char*> found;
        for (const Field& f : field_catalogue()) {
            if (f.rule == CheckRule::filing_status)
                found.push_back(f.text);
        }
        return found;
    }();
    for (const char* box : boxes) {
        if (box != target && is_marked(box))
            return true;
    }
    return false;
}

// Lines 13 and 14 together may not exceed the yearly capital loss limit.
CheckResult capital_loss_check(const char* target) {
    if (!(amount_value(target) < 0))
        return CheckResult::ok;
    if (not_numeric(r.f1040_13) || !normalise(r.f1040_13))
        return CheckResult::not_number;
    if (amount_value(r.f1040_13) + amount_value(r.f1040_14) < loss_limit())
        return CheckResult::capital_loss;
    return CheckResult::ok;
}

// The check of a field's own rule; ok lets the normal form of an amount follow. Without
// questions, the long-term capital gain question is not considered (it is never an error).
CheckResult rule_check(const Field& f, bool questions) {
    char* const target = f.text;
    switch (f.rule) {
    case CheckRule::none:
        return CheckResult::ok;
    case CheckRule::filing_status:
        return is_marked(target) && other_status_marked(target) ? CheckResult::two_statuses
                                                                : CheckResult::ok;
    case CheckRule::spouse_exemption:
        return is_marked(target) && (is_marked(r.status_single) || is_marked(r.status_separate))
                   ? CheckResult::spouse_exemption
                   : CheckResult::ok;
    case CheckRule::gain_distribution:
        return capital_loss_check(target);
    case CheckRule::capital_gain: {
        if (CheckResult loss = capital_loss_check(target); loss != CheckResult::ok)
            return loss;
        if (!questions)
            return CheckResult::ok;
        compute_return(); // with the text as typed: the question depends on the new total
        if (computed.taxable_income > computed.bracket28_top && amount_value(target) > 0)
            return normalised_or_not_number(target, CheckResult::ltcg_question);
        return CheckResult::ok;
    }
    case CheckRule::medical_expenses:
        return amount_value(target) > 0 ? normalised_or_not_number(target, CheckResult::medical)
                                        : CheckResult::ok;
    case CheckRule::job_expenses:
        return amount_value(r.scha_20) + amount_value(r.scha_19) > 0
                   ? normalised_or_not_number(target, CheckResult::job_expenses)
                   : CheckResult::ok;
    case CheckRule::dependent_box:
        if (!is_marked(target))
            return CheckResult::ok;
        if (is_marked(r.f1040_6a))
            return CheckResult::dependent_self;
        return is_marked(r.ws_dep_skip) ? CheckResult::ok : CheckResult::dep_worksheet;
    case CheckRule::business_income:
        return amount_value(target) > 0 && !is_marked(r.ws_seh_skip)
                   ? normalised_or_not_number(target, CheckResult::seh_worksheet)
                   : CheckResult::ok;
    case CheckRule::social_security:
        return amount_value(target) > 0 && !is_marked(r.ws_ss_skip)
                   ? normalised_or_not_number(target, CheckResult::ss_worksheet)
                   : CheckResult::ok;
    }
    return CheckResult::ok;
}

// The field's own rule, then the normal form of an amount.
CheckResult own_rules(const Field& f, bool questions) {
    if (CheckResult result = rule_check(f, questions); result != CheckResult::ok)
        return result;
    char* const target = f.text;
    if (f.kind != FieldKind::amount)
        return CheckResult::ok;
    if (not_numeric(target))
        return CheckResult::not_number;
    if (target[0] == '\0')
        return CheckResult::ok;
    return normalise(target) ? CheckResult::redraw : CheckResult::not_number;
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

CheckResult check_field(char* target) {
    for (const auto& pair : yes_no_pairs)
        if (is_marked(pair[0]) && is_marked(pair[1]))
            return CheckResult::yes_and_no;
    const Field* f = field_by_text(target);
    return f == nullptr ? CheckResult::ok : own_rules(*f, true);
}

std::span<char* const [2]> yes_no_questions() { return yes_no_pairs; }

CheckResult check_own_rules_without_questions(const Field& field) {
    return own_rules(field, false);
}

bool is_error(CheckResult result) {
    switch (result) {
    case CheckResult::yes_and_no:
    case CheckResult::two_statuses:
    case CheckResult::spouse_exemption:
    case CheckResult::not_number:
    case CheckResult::dependent_self:
    case CheckResult::capital_loss:
        return true;
    default:
        return false;
    }
}

std::string_view check_error_text(CheckResult result) {
    switch (result) {
    case CheckResult::yes_and_no:
        return "yes and no both marked";
    case CheckResult::two_statuses:
        return "two filing statuses marked";
    case CheckResult::spouse_exemption:
        return "spouse exemption with status single or married filing separately";
    case CheckResult::not_number:
        return "not a valid number";
    case CheckResult::dependent_self:
        return "exemption for yourself while someone else can claim you";
    case CheckResult::capital_loss:
        return "capital loss exceeds the maximum allowed";
    default:
        return "";
    }
}
