// Lists of the record's fields for the computation's structural tests, read from the field
// catalogue: the entered amount and count fields, and everything compute_return writes, with a
// snapshot of its results.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <vector>

struct NamedField {
    const char* name;
    char* field;
    std::size_t cap;
};

// Every amount field a screen offers for entry, and the three counts of line 6c.
const std::vector<NamedField>& entered_amount_fields();
const std::vector<NamedField>& count_fields();

// Every derived amount text (right-justified), the three unpadded counts, and the
// computation-set check boxes.
const std::vector<NamedField>& derived_amount_texts();
const std::vector<NamedField>& derived_count_texts();
const std::vector<NamedField>& computed_boxes();

// Enters a full return with every section of the computation used: Schedule A with the
// reduction, the exemption phase-out, benefits, the health insurance deduction, the 28% rate,
// credits and payments (every entered amount field holds at least 700).
void enter_every_section();

// What compute_return wrote: every derived text, box and line 8a and 9 by name, and the bytes of
// the computed values under the name "computed".
std::map<std::string, std::string> result_snapshot();
