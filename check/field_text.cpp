// A field's value from UTF-8 text (see field_text.h). Plain ASCII, the usual case, goes straight
// through; other characters are decoded and looked up in the code page one by one.
#include "check/field_text.h"

#include <cstdint>
#include <cstdio>

#include "charset/cp437.h"

namespace {

// The next code point of a UTF-8 text from position i (moved past it), or -1 when the bytes
// there are not UTF-8: a stray continuation byte, a sequence cut short, an overlong form, a
// surrogate or a value beyond U+10FFFF.
int32_t next_code_point(std::string_view utf8, std::size_t& i) {
    const auto lead = static_cast<unsigned char>(utf8[i++]);
    if (lead < 0x80)
        return lead;
    int extra = 0;
    int32_t c = 0;
    int32_t least = 0;
    if (lead >= 0xC2 && lead < 0xE0) {
        extra = 1;
        c = lead & 0x1F;
        least = 0x80;
    } else if (lead >= 0xE0 && lead < 0xF0) {
        extra = 2;
        c = lead & 0x0F;
        least = 0x800;
    } else if (lead >= 0xF0 && lead < 0xF5) {
        extra = 3;
        c = lead & 0x07;
        least = 0x10000;
    } else {
        return -1;
    }
    for (int k = 0; k < extra; ++k) {
        if (i >= utf8.size())
            return -1;
        const auto next = static_cast<unsigned char>(utf8[i]);
        if ((next & 0xC0) != 0x80)
            return -1;
        c = (c << 6) | (next & 0x3F);
        ++i;
    }
    if (c < least || c > 0x10FFFF || (c >= 0xD800 && c < 0xE000))
        return -1;
    return c;
}

std::string not_shown(int32_t c) {
    char hex[16];
    std::snprintf(hex, sizeof hex, "U+%04X", static_cast<unsigned>(c));
    return std::string("the character ") + hex + " is not one the screen shows";
}

bool is_plain_ascii(std::string_view utf8) {
    for (const char ch : utf8) {
        if (ch < 0x20 || ch > 0x7E)
            return false;
    }
    return true;
}

} // namespace

bool field_text_from_utf8(const Field& field, std::string_view utf8, std::string& text,
                          std::string& problem) {
    text.clear();
    if (is_plain_ascii(utf8)) {
        text.assign(utf8);
    } else {
        for (std::size_t i = 0; i < utf8.size();) {
            const int32_t c = next_code_point(utf8, i);
            if (c < 0) {
                problem = "not valid UTF-8";
                return false;
            }
            // The answer may be any key, a control key included.
            const int byte = field.kind == FieldKind::answer && c > 0 && c < 0x20
                                 ? c
                                 : cp437_from_unicode(static_cast<char32_t>(c));
            if (byte < 0) {
                problem = not_shown(c);
                return false;
            }
            text += static_cast<char>(byte);
        }
    }
    if (text.size() > field.width) {
        problem = std::to_string(text.size()) + " characters, the field holds " +
                  std::to_string(field.width);
        return false;
    }
    return true;
}

bool assign_from_utf8(const Field& field, std::string_view utf8, std::string& text,
                      std::string& problem) {
    if (utf8.size() <= field.width && is_plain_ascii(utf8)) {
        field_assign(field, utf8);
        return true;
    }
    if (!field_text_from_utf8(field, utf8, text, problem))
        return false;
    field_assign(field, text);
    return true;
}

std::string_view field_text_to_utf8(const Field& field, std::string& scratch) {
    const std::string_view text = field_value(field);
    if (field.kind == FieldKind::answer && !text.empty() &&
        static_cast<unsigned char>(text[0]) < 0x20)
        return text;
    for (const char c : text) {
        if (static_cast<unsigned char>(c) >= 0x80) {
            scratch = cp437_to_utf8(text);
            return scratch;
        }
    }
    return text;
}
