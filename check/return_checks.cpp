// Checking a return given whole, as if its fields had been typed one after another (see
// return_checks.h). The yes-and-no check is made once per question at the end, rather than
// before every field as the editor does, so that one doubly marked question does not stop every
// amount after it from taking its normal form.
#include "check/return_checks.h"

#include "calc/amount.h"

namespace {

void check_entered(const Field& f, std::vector<CheckFinding>& findings) {
    if (!is_entered(f.kind) || f.text[0] == '\0')
        return;
    const CheckResult result = check_own_rules_without_questions(f);
    if (is_error(result))
        findings.push_back({&f, result});
}

void check_questions(std::vector<CheckFinding>& findings) {
    for (const auto& pair : yes_no_questions()) {
        if (is_marked(pair[0]) && is_marked(pair[1])) {
            findings.push_back({field_by_text(pair[0]), CheckResult::yes_and_no});
            findings.push_back({field_by_text(pair[1]), CheckResult::yes_and_no});
        }
    }
}

} // namespace

std::vector<CheckFinding> check_whole_return() {
    std::vector<CheckFinding> findings;
    for (const Field& f : field_catalogue())
        check_entered(f, findings);
    check_questions(findings);
    return findings;
}

void check_given_fields(std::span<const Field* const> fields, std::vector<CheckFinding>& findings) {
    for (const Field* f : fields)
        check_entered(*f, findings);
    check_questions(findings);
}
