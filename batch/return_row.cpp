// A row of a batch into the return (see return_row.h).
#include "batch/return_row.h"

#include <cstring>

#include "calc/compute.h"
#include "check/field_text.h"
#include "data/tax_return.h"

namespace {

std::string keyed(const Field& field, std::string_view what) {
    return std::string(field.key) + ": " + std::string(what);
}

} // namespace

// Computes the return, and computes it once more when the first pass changed f1040_8a or f1040_9,
// so the second pass starts from the values the first one wrote.
void compute_settled() {
    TaxReturn& r = tax_return;
    char line_8a[sizeof r.f1040_8a];
    char line_9[sizeof r.f1040_9];
    std::memcpy(line_8a, r.f1040_8a, sizeof line_8a);
    std::memcpy(line_9, r.f1040_9, sizeof line_9);
    compute_return();
    if (std::memcmp(line_8a, r.f1040_8a, sizeof line_8a) != 0 ||
        std::memcmp(line_9, r.f1040_9, sizeof line_9) != 0)
        compute_return();
}

bool return_from_row(const InputColumns& columns, std::span<const std::string_view> values,
                     RowOutcome& outcome) {
    outcome.errors.clear();
    outcome.warnings.clear();
    // The whole return is cleared so that no value of an earlier row carries over into this one.
    clear_whole_return();
    for (std::size_t i = 0; i < values.size() && i < columns.fields.size(); ++i) {
        const Field* field = columns.fields[i];
        // The id and computed-line columns (nullptr) and empty values are skipped, so those fields
        // stay cleared.
        if (field == nullptr || values[i].empty())
            continue;
        // A refused value is named with its key, as "KEY: what", and filling goes on with the next
        // column.
        if (!assign_from_utf8(*field, values[i], outcome.text, outcome.problem))
            outcome.errors.push_back(keyed(*field, outcome.problem));
    }
    // The other fields are checked even when a value was refused, so that every refused value
    // of the row is named at once.
    outcome.findings.clear();
    check_given_fields(columns.entered, outcome.findings);
    for (const CheckFinding& finding : outcome.findings) {
        const std::string message = keyed(*finding.field, check_error_text(finding.result));
        // Only not_number makes a finding an error; every other finding is a warning, and the row
        // is still computed.
        if (finding.result == CheckResult::not_number) {
            outcome.errors.push_back(message);
        } else {
            outcome.warnings.push_back(message);
        }
    }
    // Any error, whether from filling or from checks, means the row is not computed.
    if (!outcome.errors.empty())
        return false;
    compute_settled();
    return true;
}
