// Filling the return from what a file held (see return_format.h): the values replace the whole
// return, then every field is checked as if it had been typed, and the return is computed.
#include <algorithm>

#include "calc/compute.h"
#include "check/return_checks.h"
#include "data/tax_return.h"
#include "returnfile/return_format.h"

std::vector<LoadWarning> fill_return(const ReturnRead& read, std::string_view file_name) {
    clear_whole_return();
    for (const LoadedValue& v : read.values)
        field_assign(*v.field, v.text);

    std::vector<LoadWarning> warnings;
    for (const CheckFinding& finding : check_whole_return()) {
        int line = 0;
        for (const LoadedValue& v : read.values)
            if (v.field == finding.field)
                line = v.line;
        const std::string what(check_error_text(finding.result));
        warnings.push_back(
            {finding.field, line, what, line_message(file_name, line, finding.field->key, what)});
    }
    std::stable_sort(warnings.begin(), warnings.end(),
                     [](const LoadWarning& a, const LoadWarning& b) { return a.line < b.line; });
    // The Schedule B results reach lines 8a and 9 on the second computation, as after a visit
    // to Schedule B.
    compute_return();
    compute_return();
    return warnings;
}
