// The checks of a whole return that did not come from the keyboard (a return file, a row of a
// batch): every field is taken as if it had been typed and left in turn, without a box, a
// question or a worksheet.
#pragma once

#include <span>
#include <vector>

#include "check/field_check.h"
#include "data/field_catalogue.h"

// A field whose check would have shown an error box; its text stays as it was given.
struct CheckFinding {
    const Field* field;
    CheckResult result;
};

// Runs the own rules of every entered field that is not empty, in catalogue order, on the return
// as it stands (amounts take their normal form), then reports both boxes of every question with
// YES and NO marked. Empty fields are left alone: a user who never visited a field left it empty.
std::vector<CheckFinding> check_whole_return();

// The same checks when only the fields given can be other than empty (the columns of a batch):
// those fields are checked in catalogue order, which they must be given in, and the findings are
// added to findings.
void check_given_fields(std::span<const Field* const> fields, std::vector<CheckFinding>& findings);
