// Code page 437, the PC's character set, in which the program keeps and prints its text: each
// byte's glyph in Unicode, the way back for typed characters, and whole texts as UTF-8.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

char32_t cp437_to_unicode(uint8_t byte);

// The printable byte (0x20..0x7E, 0x80..0xFF) whose glyph is c, or -1 when there is none.
int cp437_from_unicode(char32_t c);

// Every byte as the UTF-8 of its glyph, the line feed kept as a line feed (its glyph would be the
// inverse circle); every glyph is in the Basic Multilingual Plane.
std::string cp437_to_utf8(std::string_view bytes);
