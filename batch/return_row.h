// One row of a batch made into the return: its values replace the whole return, each taken as if
// typed into its field, as a return file's are (no box, question or worksheet), then the return
// is checked and computed.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "batch/input_columns.h"
#include "check/return_checks.h"

// What became of a row, reused from row to row. Each problem is "KEY: what", in the words of the
// return file's messages.
struct RowOutcome {
    std::vector<std::string> errors;   // values refused: the row is not computed
    std::vector<std::string> warnings; // checks that would have shown a box: computed anyway
    std::vector<CheckFinding> findings;
    std::string text; // a value in the code page
    std::string problem;
};

// Fills the return from the row's values (one per input column), checks it and, when no value
// is refused, computes it; answers whether it was computed. A value that does not fit its field
// or an amount that is not a number refuses the row, every such value named in errors; the
// other findings of the checks (two filing statuses, yes and no both marked, ...) are warnings.
bool return_from_row(const InputColumns& columns, std::span<const std::string_view> values,
                     RowOutcome& outcome);

// Computes the return so that the Schedule B results stand on lines 8a and 9, as two
// computations leave it: the second is made only when the first changed those lines, since
// with the same entries the computation gives the same return.
void compute_settled();
