// Field entry: the keystroke loop inside one input field, and the painting of an input area.
//
// edit_field keeps the text as a FieldLine (field_line.h) and mirrors each change on the
// screen: it tracks the cursor position itself (window-relative, from the start of the input
// area), wraps it at the window's edges as the text output does, and writes only what a key
// changed. The field's text goes into the target after every key.
#include "editor/field_entry.h"

#include <algorithm>
#include <cstring>

#include "editor/field_line.h"
#include "window/console.h"
#include "window/keys.h"
#include "window/video.h"
#include "window/winmgr.h"

namespace {

struct Position {
    int16_t col;
    int16_t row;
};

// Keeps the cursor inside the window: before column 1 it goes to the end of the previous row
// (but never above the start row), past the last column to the start of the next row.
void keep_inside(Position* pos, int16_t start_row) {
    int16_t line_width = video.out_right - video.out_left + 1;
    if (pos->col < 1) {
        if (pos->row <= start_row) {
            pos->col = 1;
        } else {
            pos->col = line_width;
            --pos->row;
        }
    } else if (pos->col > line_width) {
        pos->col = 1;
        ++pos->row;
    }
}

// Writes text from pos without moving the cursor.
void write_from(Position pos, const char* text) {
    put_text(&pos.col, &pos.row, text);
}

Position cursor_now() {
    Position pos;
    cursor_get_pos(&pos.col, &pos.row);
    return pos;
}

} // namespace

void paint_field(int16_t col, int16_t row, int16_t width, uint8_t attr) {
    char blanks[500];
    int16_t n = std::clamp<int16_t>(width, 0, sizeof blanks - 1);
    std::memset(blanks, ' ', n);
    blanks[n] = '\0';
    uint8_t saved = video.text_attr;
    video.text_attr = attr;
    put_text(&col, &row, blanks);
    video.text_attr = saved;
}

EndKey edit_field(char* target, int16_t width, int16_t start, uint8_t attr) {
    uint8_t saved_attr = video.text_attr;
    video.text_attr = attr;
    const Position start_pos = cursor_now();
    paint_field(start_pos.col, start_pos.row, width, attr);

    FieldLine line;
    field_line_start(&line, target, width, start);
    // The stored text never grows beyond what the target held or its width allows.
    const std::size_t store_cap =
        std::max<std::size_t>(std::strlen(target), static_cast<std::size_t>(line.width)) + 1;

    put_text_at(start_pos.col, start_pos.row, line.left_part);
    Position pos = cursor_now();
    write_from(pos, line.right_part);
    win_gotoxy(pos.col, pos.row);

    EndKey result = EndKey::none;
    while (result == EndKey::none) {
        char key = 0;
        char ext = 0;
        read_key(&key, &ext);
        std::size_t left_before = std::strlen(line.left_part);
        switch (field_line_key(&line, key, ext)) {
        case STEP_INSERT_MODE:
            cursor_shape(line.insert_mode ? 2 : 1);
            break;
        case STEP_LEFT:
            --pos.col;
            keep_inside(&pos, start_pos.row);
            win_gotoxy(pos.col, pos.row);
            break;
        case STEP_RIGHT:
            ++pos.col;
            keep_inside(&pos, start_pos.row);
            win_gotoxy(pos.col, pos.row);
            break;
        case STEP_HOME:
            pos = start_pos;
            win_gotoxy(pos.col, pos.row);
            break;
        case STEP_END:
            put_text_at(pos.col, pos.row, line.left_part + left_before);
            pos = cursor_now();
            break;
        case STEP_BACKSPACE:
        case STEP_DELETE: {
            if (left_before > std::strlen(line.left_part)) {
                --pos.col;
                keep_inside(&pos, start_pos.row);
            }
            // The rest of the text moves one place left; a blank closes the gap at its end.
            char closing[FIELD_PART_MAX + 2];
            std::strcpy(closing, line.right_part);
            std::strcat(closing, " ");
            win_gotoxy(pos.col, pos.row);
            write_from(pos, closing);
            break;
        }
        case STEP_TYPED:
            put_text_at(pos.col, pos.row, line.left_part + left_before);
            pos = cursor_now();
            if (line.insert_mode)
                write_from(pos, line.right_part);
            break;
        case STEP_REFUSED:
            console_bell();
            break;
        case STEP_DONE:
            result = field_end_key(key, ext);
            break;
        case STEP_NONE:
            break;
        }
        // The target always holds what has been typed so far, so that a return saved while
        // the field is being edited (when the program is told to end) has it.
        field_line_text(&line, target, store_cap);
    }

    cursor_shape(1);
    video.text_attr = saved_attr;
    return result;
}
