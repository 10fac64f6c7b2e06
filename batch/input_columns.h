// The columns of a batch's input, named by its header row: catalogue keys in any order and
// number, and an optional `id` that is copied to the output.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/field_catalogue.h"

struct InputColumns {
    // Per column: the field it fills; nullptr for the id and for a computed line, which is
    // accepted and computed again, as a return file's is.
    std::vector<const Field*> fields;
    int id = -1; // the id column, if there is one
    // The typed fields among the columns, in catalogue order: the ones a row's checks look at.
    std::vector<const Field*> entered;
};

// Reads the header row into columns; answers one problem per faulty name ("f1040_77: unknown
// key"), none when the header is good.
std::vector<std::string> read_input_columns(std::span<const std::string_view> names,
                                            InputColumns& columns);
