// The text of one input field while it is being edited, apart from the screen: the characters
// before the cursor (left_part), those from the cursor on (right_part), the input width and the
// insert mode. field_line_key applies one key to it and says what changed, so that field entry
// can bring the screen up to date; the stored text is always left_part then right_part.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr int FIELD_PART_MAX = 255; // characters each part can hold

struct FieldLine {
    char left_part[FIELD_PART_MAX + 1];
    char right_part[FIELD_PART_MAX + 1];
    int16_t width;       // how many characters may be typed (at most FIELD_PART_MAX)
    int16_t insert_mode; // 0 overtype, 1 insert
};

// What one key did to the line.
enum FieldStep : int16_t {
    STEP_NONE,        // nothing beyond the trimming of right_part's trailing blanks
    STEP_INSERT_MODE, // insert mode toggled
    STEP_LEFT,        // the cursor moved one character left
    STEP_RIGHT,       // the cursor moved one character right
    STEP_HOME,        // the cursor moved to the start
    STEP_END,         // right_part was appended to left_part: the cursor is at the end
    STEP_BACKSPACE,   // the character left of the cursor was dropped
    STEP_DELETE,      // the character at the cursor was dropped
    STEP_TYPED,       // a character was taken; it is the last one of left_part
    STEP_REFUSED,     // a character did not fit the width: sound the bell
    STEP_DONE,        // a key that ends the entry
};

// Starts editing text with the cursor after its first `start` characters. A text longer than
// a part can hold is cut to FIELD_PART_MAX characters.
void field_line_start(FieldLine* line, const char* text, int16_t width, int16_t start);

// Applies one key: an ordinary key is its character with ext 0, an extended key is 0 and its
// code.
FieldStep field_line_key(FieldLine* line, char key, char ext);

// The keys that end the entry; none for every other key.
enum class EndKey : uint8_t { none, enter, esc, up, down, pgup, pgdn, f1, f2, f3, f5 };

// The ending key of a keystroke (an ordinary key is its character with ext 0, an extended key is
// 0 and its code).
EndKey field_end_key(char key, char ext);

// The whole text, left_part then right_part, into a buffer of cap bytes (cut to cap - 1).
void field_line_text(const FieldLine* line, char* out, std::size_t cap);
