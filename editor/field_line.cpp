// The key logic of field entry, kept apart from the screen (see field_line.h). Both parts stay
// within FIELD_PART_MAX characters: a key never lets the whole text grow beyond the larger of
// its starting length and the width, and both are capped at FIELD_PART_MAX.
#include "editor/field_line.h"

#include <algorithm>
#include <cstring>

#include "window/keys.h"
#include "window/strutil.h"

namespace {

// Appends one part to the other; their lengths together never exceed FIELD_PART_MAX.
void append(char* dst, const char* src) {
    // The terminator is copied too, so dst stays a string. memmove is safe here because the two
    // parts are separate arrays.
    std::size_t n = std::strlen(dst);
    std::memmove(dst + n, src, std::strlen(src) + 1);
}

// In insert mode the whole text counts against the width. In overtype only the part before the
// cursor counts, because the new character replaces the one under the cursor. For example, with
// width 10, left 4 and right 6, insert is refused (10 >= 10) but overtype is allowed and the
// length stays 10.
FieldStep type_char(FieldLine* line, char c) {
    std::size_t left = std::strlen(line->left_part);
    std::size_t right = std::strlen(line->right_part);
    std::size_t width = static_cast<std::size_t>(line->width);
    if (line->insert_mode ? left + right >= width : left >= width)
        return STEP_REFUSED;
    // Overtype drops the character under the cursor. At the end of the text it simply appends.
    if (!line->insert_mode && right > 0) {
        char dropped[2];
        cut_head(dropped, line->right_part, 1);
    }
    line->left_part[left] = c;
    line->left_part[left + 1] = '\0';
    return STEP_TYPED;
}

// The cursor is the boundary between left_part and right_part, so each cursor key moves characters
// across it.
FieldStep extended_key(FieldLine* line, char ext) {
    char one[2];
    switch (ext) {
    case PCKEY_LEFT:
        if (line->left_part[0] == '\0')
            return STEP_NONE;
        // The last character of left_part moves to the front of right_part, which is first shifted
        // up one place with its terminator.
        cut_tail(one, line->left_part, 1);
        std::memmove(line->right_part + 1, line->right_part, std::strlen(line->right_part) + 1);
        line->right_part[0] = one[0];
        return STEP_LEFT;
    case PCKEY_HOME:
        if (line->left_part[0] == '\0')
            return STEP_NONE;
        // The whole text moves into right_part. It answers STEP_NONE when the cursor is already at
        // the start.
        append(line->left_part, line->right_part);
        std::memmove(line->right_part, line->left_part, std::strlen(line->left_part) + 1);
        line->left_part[0] = '\0';
        return STEP_HOME;
    // STEP_END is returned even when right_part is already empty.
    case PCKEY_END:
        append(line->left_part, line->right_part);
        line->right_part[0] = '\0';
        return STEP_END;
    case PCKEY_RIGHT:
        if (line->right_part[0] == '\0')
            return STEP_NONE;
        cut_head(one, line->right_part, 1);
        append(line->left_part, one);
        return STEP_RIGHT;
    case PCKEY_DEL:
        if (line->right_part[0] == '\0')
            return STEP_NONE;
        cut_head(one, line->right_part, 1);
        return STEP_DELETE;
    default:
        // Other extended keys end the entry only if they are end keys (function keys, up, down,
        // page keys). The rest are ignored.
        return field_end_key(0, ext) != EndKey::none ? STEP_DONE : STEP_NONE;
    }
}

} // namespace

// The field starts in overtype mode. The text is cut to FIELD_PART_MAX, then its first start
// characters move into left_part; for example, "1234" with start 2 gives "12" and "34".
void field_line_start(FieldLine* line, const char* text, int16_t width, int16_t start) {
    line->width = std::clamp<int16_t>(width, 0, FIELD_PART_MAX);
    line->insert_mode = 0;
    std::size_t n = std::min<std::size_t>(std::strlen(text), FIELD_PART_MAX);
    std::memcpy(line->right_part, text, n);
    line->right_part[n] = '\0';
    line->left_part[0] = '\0';
    if (start > 0)
        cut_head(line->left_part, line->right_part, start);
}

FieldStep field_line_key(FieldLine* line, char key, char ext) {
    bool extended = key == 0;
    if (extended && ext == PCKEY_INS)
        line->insert_mode = !line->insert_mode;
    // Trailing blanks after the cursor are dropped before every key, so END and the stored text
    // stop at the last non-blank character.
    if (line->right_part[0] != '\0')
        trim_right(line->right_part);
    if (extended)
        return ext == PCKEY_INS ? STEP_INSERT_MODE : extended_key(line, ext);
    // Characters 128 to 255 are negative as signed bytes and so not printable.
    if (static_cast<signed char>(key) >= 32)
        return type_char(line, key);
    // Backspace drops the last character before the cursor and does nothing at the start.
    if (key == PCKEY_BACKSPACE) {
        if (line->left_part[0] == '\0')
            return STEP_NONE;
        char dropped[2];
        cut_tail(dropped, line->left_part, 1);
        return STEP_BACKSPACE;
    }
    // Of the remaining control keys, only Enter and Esc end the entry.
    return field_end_key(key, 0) != EndKey::none ? STEP_DONE : STEP_NONE;
}

// Enter and Esc are the only plain end keys. Any other non-zero key is none, and extended keys are
// mapped by their ext code.
EndKey field_end_key(char key, char ext) {
    if (key == PCKEY_ENTER)
        return EndKey::enter;
    if (key == PCKEY_ESC)
        return EndKey::esc;
    if (key != 0)
        return EndKey::none;
    switch (ext) {
    case PCKEY_F1:
        return EndKey::f1;
    case PCKEY_F2:
        return EndKey::f2;
    case PCKEY_F3:
        return EndKey::f3;
    case PCKEY_F5:
        return EndKey::f5;
    case PCKEY_UP:
        return EndKey::up;
    case PCKEY_PGUP:
        return EndKey::pgup;
    case PCKEY_DOWN:
        return EndKey::down;
    case PCKEY_PGDN:
        return EndKey::pgdn;
    default:
        return EndKey::none;
    }
}

// left_part is copied first and right_part fills what room is left. With cap 5, "abc" and "defg"
// give "abcd". out is terminated unless cap is 0.
void field_line_text(const FieldLine* line, char* out, std::size_t cap) {
    if (cap == 0)
        return;
    std::size_t left = std::min(std::strlen(line->left_part), cap - 1);
    std::size_t right = std::min(std::strlen(line->right_part), cap - 1 - left);
    std::memcpy(out, line->left_part, left);
    std::memcpy(out + left, line->right_part, right);
    out[left + right] = '\0';
}
