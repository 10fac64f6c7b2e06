// The output columns of a batch and their values (see output_columns.h).
#include "batch/output_columns.h"

namespace {

// A key padded to the column where the labels start in the help text.
constexpr std::size_t HELP_LABEL_COL = 28;

// Pads the key so labels start after 28 characters: a 10-character key gets 2 + 10 + 16 spaces,
// and a key of 26 characters or more gets one space.
void help_line(std::string& out, std::string_view key, std::string_view label) {
    out += "  ";
    out += key;
    out.append(key.size() + 2 < HELP_LABEL_COL ? HELP_LABEL_COL - 2 - key.size() : 1, ' ');
    out += label;
    out += '\n';
}

} // namespace

bool is_computed(FieldKind kind) {
    return kind == FieldKind::derived_amount || kind == FieldKind::derived_count ||
           kind == FieldKind::computed_mark;
}

// The computed fields in catalogue order; these are the same ones the help text lists as defaults.
std::vector<const Field*> default_output_columns() {
    std::vector<const Field*> columns;
    for (const Field& field : field_catalogue()) {
        if (is_computed(field.kind))
            columns.push_back(&field);
    }
    return columns;
}

// Splits at commas, so "a,b" reads a, then b, then returns empty; the first unknown key stops the
// reading, leaving columns with only the keys before it.
std::string select_output_columns(std::string_view list, std::vector<const Field*>& columns) {
    columns.clear();
    while (true) {
        const std::size_t comma = list.find(',');
        const std::string_view key = list.substr(0, comma);
        const Field* field = field_by_key(key);
        if (field == nullptr)
            return "unknown column " + std::string(key);
        columns.push_back(field);
        if (comma == std::string_view::npos)
            return {};
        list.remove_prefix(comma + 1);
    }
}

std::string default_columns_text() {
    std::string out = "Columns written by default, after id:\n";
    for (const Field& field : field_catalogue()) {
        if (is_computed(field.kind))
            help_line(out, field.key, field.label);
    }
    // These two rows match the last two columns that write_header always writes.
    help_line(out, "warning", "The checks that warned, each as KEY: what");
    help_line(out, "error", "Why the row was not computed, each as KEY: what");
    return out;
}

std::string output_columns_help() {
    std::string out = default_columns_text();
    out += "\nOther columns --columns may name: the input columns (a return file's keys), then\n"
           "the lines no screen offers, which stay empty:\n";
    // The complement of the default list: every catalogue field the computation does not write.
    for (const Field& field : field_catalogue()) {
        if (!is_computed(field.kind))
            help_line(out, field.key, field.label);
    }
    return out;
}
