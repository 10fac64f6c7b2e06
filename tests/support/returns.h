// Helpers for tests that build a return: clear the whole record, and put a text into one field
// of it without running past the field's capacity.
#pragma once

#include <cstddef>

#include "calc/amount.h"
#include "data/tax_return.h"

// Empties every text field of tax_return, zeroes every computed value and the capital gain
// answer: the state of the record at program start.
void clear_return();

// Copies text into a field of cap bytes, truncated to cap - 1 characters and always terminated.
void copy_field(char* field, std::size_t cap, const char* text);

// set_field(tax_return.f1040_7, "30000"): the capacity comes from the field's own array type.
template <std::size_t N> void set_field(char (&field)[N], const char* text) {
    copy_field(field, N, text);
}

// set_amount(tax_return.f1040_7, "30000"): an amount as the field checks store it, right-justified.
template <std::size_t N> void set_amount(char (&field)[N], const char* value) {
    copy_field(field, N, value);
    right_justify(field);
}
