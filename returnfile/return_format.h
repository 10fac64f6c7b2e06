// The return file's format: a TOML document that a person can read and edit, read and written
// with toml++. A [korva] table says what the file is (format, tax year, the program's version);
// the [return] table holds one `key = "text"` line per field that is not empty, in the order of
// the catalogue, each under a comment with its form and line label, grouped under a comment per
// screen. Texts are the fields' texts as stored, the code page's characters as UTF-8.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/field_catalogue.h"

// The newest format this program reads and the one it writes.
constexpr int RETURN_FORMAT = 1;
// The only tax year a file may be for.
constexpr int TAX_YEAR = 1991;

// The return as it stands, as the text of a return file.
std::string return_file_text();

// A field's value read from a file: its text in the code page, and the line it stands on.
struct LoadedValue {
    const Field* field;
    std::string text;
    int line;
};

// What reading a file found: one message per problem that refuses the file whole (each naming
// the file, the line and the key, as "return.toml:14: first_name: 23 characters, the field
// holds 19"), or the values to fill the return with.
struct ReturnRead {
    std::vector<std::string> problems;
    std::vector<LoadedValue> values;
};

// Reads a file's text; file_name is the name the messages use. Touches nothing.
ReturnRead read_return_text(std::string_view text, std::string_view file_name);

// A message about a line of a file, as the problems and the warnings put it: "return.toml:14:
// first_name: what", without the key when it is empty.
std::string line_message(std::string_view file_name, int line, std::string_view key,
                         std::string_view what);

// A warning about a loaded field: its check would have shown an error box, and the text stays
// as it was given, as the editor keeps it.
struct LoadWarning {
    const Field* field;
    int line;
    std::string check_text; // what the check says: "not a valid number"
    std::string message;    // the whole warning: "return.toml:14: f1040_7: not a valid number"
};

// Replaces the return by the values read (nothing else kept), takes every field as if it had
// been typed (amounts in their normal form, no box, question or worksheet), and recomputes the
// return twice, so that the Schedule B results reach lines 8a and 9.
std::vector<LoadWarning> fill_return(const ReturnRead& read, std::string_view file_name);
