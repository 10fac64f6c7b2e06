// The header row of a batch's input (see input_columns.h).
#include "batch/input_columns.h"

#include <algorithm>

std::vector<std::string> read_input_columns(std::span<const std::string_view> names,
                                            InputColumns& columns) {
    // Reset first, so nothing from an earlier header remains.
    columns = {};
    std::vector<std::string> problems;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string_view name = names[i];
        const Field* field = field_by_key(name);
        const bool known = field != nullptr || name == "id";
        // Only earlier names are compared, so just the repeat is reported: a header of a,b,a gives
        // "a: named twice" once.
        const bool named_before = std::find(names.begin(), names.begin() + static_cast<long>(i),
                                            name) != names.begin() + static_cast<long>(i);
        // Each name gets at most one problem, and an empty name is checked first.
        if (name.empty()) {
            problems.push_back("column " + std::to_string(i + 1) + " has no name");
        } else if (!known) {
            problems.push_back(std::string(name) + ": unknown key");
        } else if (named_before) {
            problems.push_back(std::string(name) + ": named twice");
        }
        if (name == "id")
            columns.id = static_cast<int>(i);
        // There is one entry for every column, so a row's value at index i always belongs with
        // fields[i].
        columns.fields.push_back(field != nullptr && is_stored(field->kind) ? field : nullptr);
        if (field != nullptr && is_entered(field->kind))
            columns.entered.push_back(field);
    }
    // The catalogue's rows are one array: their addresses are in catalogue order.
    std::sort(columns.entered.begin(), columns.entered.end());
    return problems;
}
