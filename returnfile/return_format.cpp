// Writing the return file (see return_format.h; return_read.cpp reads it). The text is built line
// by line so that every field gets its comments, with toml++ quoting each value.
#include "returnfile/return_format.h"

#include <sstream>
#include <toml++/toml.h>

#include "check/field_text.h"
#include "data/screens.h"

namespace {

// A value as a TOML basic string in double quotes, escaped by toml++, its characters beyond
// ASCII kept as they are.
std::string quoted(const std::string& utf8) {
    std::ostringstream out;
    out << toml::toml_formatter{toml::value<std::string>(utf8),
                                toml::format_flags::allow_unicode_strings};
    return out.str();
}

const char* const FILE_HEAD =
    "# A KORVA return file: a 1991 Form 1040 with Schedules A and B.\n"
    "# One line per field that is not empty: its key and its text as it stands on the screen.\n"
    "# Lines computed from these (totals, tax, refund) are not kept: KORVA computes them.\n"
    "\n"
    "[korva]\n";

} // namespace

std::string return_file_text() {
    std::string out = FILE_HEAD;
    out += "format = " + std::to_string(RETURN_FORMAT) + "\n";
    out += "tax_year = " + std::to_string(TAX_YEAR) + "\n";
    out += "version = " + quoted(KORVA_VERSION) + "\n\n[return]\n";
    const char* screen_now = nullptr;
    std::string scratch;
    for (const Field& f : field_catalogue()) {
        const std::string_view value = field_value(f);
        if (!is_stored(f.kind) || value.empty())
            continue;
        // The answer is asked on the screen of line 13 and stays in its group.
        const char* screen = screen_title_of(f.text);
        if (screen != nullptr && screen != screen_now) {
            out += "\n# == ";
            out += screen;
            out += " ==\n";
            screen_now = screen;
        }
        out += "\n# ";
        out += f.label;
        out += '\n';
        out += f.key;
        out += " = ";
        // An answer that is a control key stays that byte, which the quoting escapes.
        out += quoted(std::string(field_text_to_utf8(f, scratch)));
        out += '\n';
    }
    return out;
}
