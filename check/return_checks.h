// The checks of a whole return that did not come from the keyboard (a return file, a row of a
// batch): every field is taken as if it had been typed and left in turn, without a box, a
// question or a worksheet.
#pragma once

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
