// Checking a return given whole, as if its fields had been typed one after another (see
// return_checks.h). The yes-and-no check is made once per question at the end, rather than
// before every field as the editor does, so that one doubly marked question does not stop every
// amount after it from taking its normal form.
#include "check/return_checks.h"

#include "calc/amount.h"

std::vector<CheckFinding> check_whole_return() {
    std::vector<CheckFinding> findings;
    for (const Field& f : field_catalogue()) {
        if (!is_entered(f.kind) || f.text[0] == '\0')
            continue;
        const CheckResult result = check_own_rules(f.text);
        if (is_error(result))
            findings.push_back({&f, result});
    }
    for (const auto& pair : yes_no_questions()) {
        if (is_marked(pair[0]) && is_marked(pair[1])) {
            findings.push_back({field_by_text(pair[0]), CheckResult::yes_and_no});
            findings.push_back({field_by_text(pair[1]), CheckResult::yes_and_no});
        }
    }
    return findings;
}
