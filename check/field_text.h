// A field's value given as UTF-8 text rather than typed (a return file, a row of a batch): turned
// into the field's text in the code page, refused when the screen could not have taken it.
#pragma once

#include <string>
#include <string_view>

#include "data/field_catalogue.h"

// Puts into text the value's characters in the code page and answers true; or answers false
// and says in problem what is wrong, in the words the messages use: "not valid UTF-8", "the
// character U+4E2D is not one the screen shows", "23 characters, the field holds 19". The
// answer to the capital gain question may be any key, a control key included.
bool field_text_from_utf8(const Field& field, std::string_view utf8, std::string& text,
                          std::string& problem);

// The same, the text going straight into the field (field_assign) when it is good.
bool assign_from_utf8(const Field& field, std::string_view utf8, std::string& text,
                      std::string& problem);

// The other way: the field's text as UTF-8, the text itself when it is plain ASCII or an answer
// that is a control key (kept as the key), otherwise converted into scratch.
std::string_view field_text_to_utf8(const Field& field, std::string& scratch);
