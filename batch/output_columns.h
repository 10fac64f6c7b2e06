// The value columns of a batch's output: by default every line the computation writes (the
// derived amounts and counts, the boxes it marks, the summary's values among them), in catalogue
// order; --columns=KEY,... names others, any key of the catalogue. Each value is the field's
// text as plain as it goes: amounts without their blanks, texts in UTF-8.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/field_catalogue.h"

// Whether the computation writes the field (the default output columns).
bool is_computed(FieldKind kind);

std::vector<const Field*> default_output_columns();

// Reads a comma-separated list of keys into columns; answers what is wrong ("unknown column
// f1040_77"), empty when every key is known.
std::string select_output_columns(std::string_view list, std::vector<const Field*>& columns);

// The text of --columns=help: the columns written by default, then the others, a line each with
// the key and the field's label.
std::string output_columns_help();
// Its first part alone: the columns written by default.
std::string default_columns_text();
