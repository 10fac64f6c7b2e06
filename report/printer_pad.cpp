// pad_for_print: a field of the return record in its printed form at a given width. Within a
// print run the padded text of a field stands in for its text when it is printed again, so a
// field keeps the larger width it was first printed at; the record itself is never written.
#include <cstring>
#include <map>
#include <string>

#include "calc/amount.h"
#include "report/printer.h"

namespace {

// The padded texts of this run's fields, by field; only those that the field's capacity holds.
std::map<const char*, std::string> padded_fields;

} // namespace

void forget_padded_fields() {
    padded_fields.clear();
}

std::string pad_for_print(const char* field, size_t cap, int width) {
    const auto padded = padded_fields.find(field);
    const std::string text = padded != padded_fields.end() ? padded->second : field;
    if (text.empty())
        return std::string(static_cast<size_t>(width), '_');
    std::string printed;
    if (width == 10) {
        char justified[11] = {};
        if (text.size() < 10) {
            std::memcpy(justified, text.c_str(), text.size());
            right_justify(justified);
            printed = justified;
        } else {
            printed = text;
        }
    } else {
        printed = text;
        if (printed.size() < static_cast<size_t>(width))
            printed.resize(static_cast<size_t>(width), ' ');
    }
    if (printed.size() < cap)
        padded_fields[field] = printed;
    return printed;
}
