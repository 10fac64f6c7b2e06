// The screen editor: draws one screen table over the base window and runs field entry in its
// input fields one after another. Each field that is left (except with Esc) is checked; the
// check's result becomes a repaint, a message box, the capital gain question or a worksheet
// request, and then the key that ended the entry moves to another field or leaves the screen.
//
// cur_field is the field being edited; resume_field is where a later call with redraw 1 starts
// (set whenever the screen is left with a key that may come back to it, and by the worksheet
// requests); cur_screen is the navigator's Form 1040 screen, read for the F2 rules.
#include "editor/screen_editor.h"

#include <cstring>

#include "editor/editor_boxes.h"
#include "editor/field_check.h"
#include "editor/field_entry.h"
#include "window/keys.h"
#include "window/video.h"
#include "window/winmgr.h"

int16_t cur_field = 0;
int16_t resume_field = 0;
int16_t cur_screen = 0;

namespace {

constexpr int16_t TABLE_LIMIT = 1000; // a table without a terminator among these is refused
constexpr int16_t EXIT_BAD_TABLE = 1;

int16_t input_column(const FieldDesc& f) {
    return static_cast<int16_t>(f.col + std::strlen(f.label) + 1);
}

uint8_t label_attr(const FieldDesc& f) {
    if (video.mode != 3)
        return video.normal_attr;
    return static_cast<uint8_t>(f.label_bg * 16 + f.label_fg);
}

uint8_t input_attr(const FieldDesc& f) {
    if (video.mode != 3)
        return video.reverse_attr;
    return static_cast<uint8_t>(f.field_bg * 16 + f.field_fg);
}

// The number of records before the terminator, or -1 when there is none within the limit.
int16_t record_count(ScreenTable table) {
    for (int16_t n = 0; n < TABLE_LIMIT; ++n)
        if (table[n].col == 0)
            return n;
    return -1;
}

// Paints the input area blank and writes the target's text at its start.
void repaint_field(const FieldDesc& f) {
    paint_field(input_column(f), f.row, f.width, input_attr(f));
    video.text_attr = input_attr(f);
    put_text_at(input_column(f), f.row, f.target);
}

void draw_screen(ScreenTable table, int16_t n) {
    for (int16_t i = 0; i < n; ++i) {
        const FieldDesc& f = table[i];
        video.text_attr = label_attr(f);
        put_text_at(f.col, f.row, f.label);
        repaint_field(f);
    }
}

// The next (step 1) or previous (step -1) input field after from, or -1 when there is none.
int16_t next_input(ScreenTable table, int16_t n, int16_t from, int16_t step) {
    for (int16_t i = from + step; i >= 0 && i < n; i += step)
        if (table[i].width != 0)
            return i;
    return -1;
}

bool is_input(ScreenTable table, int16_t n, int16_t index) {
    return index >= 0 && index < n && table[index].width != 0;
}

bool f2_allowed() {
    return (cur_screen == 4 && cur_field == 0) ||
           (cur_screen == 2 && (cur_field == 2 || cur_field == 5));
}

// Acts on a check result for the field just left with key. Returns a worksheet request (the
// screen is then left with it) or 0; error_shown tells whether an error box was shown.
int16_t act_on_result(int16_t result, const FieldDesc& f, int16_t key, bool* error_shown) {
    *error_shown = false;
    switch (result) {
    case CHECK_REDRAW:
        repaint_field(f);
        return 0;
    case CHECK_CAPITAL_LOSS:
        repaint_field(f);
        [[fallthrough]];
    case CHECK_YES_AND_NO:
    case CHECK_TWO_STATUSES:
    case CHECK_SPOUSE_EXEMPTION:
    case CHECK_DEPENDENT_SELF:
        show_error_box(result, video.normal_attr);
        *error_shown = true;
        return 0;
    case CHECK_NOT_NUMBER:
        show_error_box(result, input_attr(f));
        *error_shown = true;
        return 0;
    case CHECK_MEDICAL:
        repaint_field(f);
        show_medical_boxes();
        return 0;
    case CHECK_JOB_EXPENSES:
        repaint_field(f);
        show_job_expense_box();
        return 0;
    case CHECK_LTCG_QUESTION:
        repaint_field(f);
        if (key != PCKEY_UP)
            ask_long_term_gain();
        return 0;
    case EXIT_DEP_WORKSHEET:
        if (key == PCKEY_UP)
            return 0;
        resume_field = cur_field + 2;
        return result;
    case EXIT_SEH_WORKSHEET:
    case EXIT_SS_WORKSHEET:
        // The amount was normalised: show it so even when Up drops the request.
        repaint_field(f);
        if (key == PCKEY_UP)
            return 0;
        resume_field = cur_field + 1;
        return result;
    default:
        return 0;
    }
}

} // namespace

int16_t edit_screen(ScreenTable table, int16_t redraw) {
    const uint8_t entry_attr = video.text_attr;
    auto leave = [entry_attr](int16_t code) {
        video.text_attr = entry_attr;
        return code;
    };

    win_clear();
    const int16_t n = record_count(table);
    if (n < 0)
        return leave(EXIT_BAD_TABLE);
    const int16_t first = next_input(table, n, -1, 1);
    if (first < 0)
        return leave(EXIT_BAD_TABLE);
    draw_screen(table, n);
    // A resume position that names no input field of this table starts at the first one.
    cur_field = redraw != 0 && is_input(table, n, resume_field) ? resume_field : first;

    for (;;) {
        const FieldDesc& f = table[cur_field];
        video.text_attr = input_attr(f);
        win_gotoxy(input_column(f), f.row);
        const int16_t key = edit_field(f.target, f.width, 0, input_attr(f));
        if (key == PCKEY_ESC) {
            resume_field = cur_field;
            return leave(PCKEY_ESC);
        }

        const uint8_t attr_before_check = video.text_attr;
        const int16_t result = check_field(f.target, f.width, cur_field);
        video.text_attr = attr_before_check;

        bool error_shown = false;
        if (int16_t request = act_on_result(result, f, key, &error_shown))
            return leave(request);

        switch (key) {
        case PCKEY_PGUP:
        case PCKEY_PGDN:
        case PCKEY_F1:
        case PCKEY_F5:
            resume_field = cur_field;
            return leave(key);
        case PCKEY_ENTER:
        case PCKEY_DOWN: {
            if (error_shown)
                break;
            int16_t next = next_input(table, n, cur_field, 1);
            if (next < 0)
                return leave(key);
            cur_field = next;
            break;
        }
        case PCKEY_UP: {
            int16_t previous = next_input(table, n, cur_field, -1);
            if (previous < 0)
                return leave(key);
            cur_field = previous;
            break;
        }
        case PCKEY_F2:
            if (f2_allowed()) {
                resume_field = cur_field;
                return leave(key);
            }
            break;
        default:
            break;
        }
    }
}
