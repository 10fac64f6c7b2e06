// The screen editor: draws one screen table over the base window and runs field entry in its
// input fields one after another. Each field that is left (except with Esc) is checked; the
// check's result becomes a repaint, a message box, the capital gain question or a worksheet
// request, and then the key that ended the entry moves to another field or leaves the screen.
// F2 leaves the screen only from a field whose F2Opens column names a schedule.
#include "editor/screen_editor.h"

#include <cstring>

#include "check/field_check.h"
#include "editor/editor_boxes.h"
#include "editor/field_entry.h"
#include "window/keys.h"
#include "window/video.h"
#include "window/winmgr.h"

namespace {

constexpr int16_t TABLE_LIMIT = 1000; // a table without a terminator among these is refused

void (*field_left_hook)() = nullptr;

void field_left() {
    if (field_left_hook != nullptr)
        field_left_hook();
}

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

EditorExit exit_of(EndKey key) {
    switch (key) {
    case EndKey::enter:
        return EditorExit::enter;
    case EndKey::down:
        return EditorExit::down;
    case EndKey::pgdn:
        return EditorExit::pgdn;
    case EndKey::up:
        return EditorExit::up;
    case EndKey::pgup:
        return EditorExit::pgup;
    case EndKey::f1:
        return EditorExit::f1;
    case EndKey::f2:
        return EditorExit::f2;
    case EndKey::f3:
        return EditorExit::f3;
    case EndKey::f5:
        return EditorExit::f5;
    case EndKey::esc:
    case EndKey::none:
        break;
    }
    return EditorExit::esc;
}

// A worksheet the checks asked for, and the field after the one that asked (the dependent
// worksheet is asked for from line 33b, whose next input follows a display-only line).
struct WorksheetRequest {
    CheckResult result;
    EditorExit exit;
    int16_t resume_after;
};
constexpr WorksheetRequest worksheet_requests[] = {
    {CheckResult::dep_worksheet, EditorExit::dep_worksheet, 2},
    {CheckResult::seh_worksheet, EditorExit::seh_worksheet, 1},
    {CheckResult::ss_worksheet, EditorExit::ss_worksheet, 1},
};

// What a check result asks of the editor beyond its boxes.
struct ResultAction {
    bool error_shown;                  // an error box was shown: Enter and Down stay on the field
    const WorksheetRequest* worksheet; // the screen is left for this worksheet
};

// Acts on a check result for the field just left with key.
ResultAction act_on_result(CheckResult result, const FieldDesc& f, EndKey key) {
    switch (result) {
    case CheckResult::redraw:
        repaint_field(f);
        return {false, nullptr};
    case CheckResult::capital_loss:
        repaint_field(f);
        [[fallthrough]];
    case CheckResult::yes_and_no:
    case CheckResult::two_statuses:
    case CheckResult::spouse_exemption:
    case CheckResult::dependent_self:
        show_error_box(result, video.normal_attr);
        return {true, nullptr};
    case CheckResult::not_number:
        show_error_box(result, input_attr(f));
        return {true, nullptr};
    case CheckResult::medical:
        repaint_field(f);
        show_medical_boxes();
        return {false, nullptr};
    case CheckResult::job_expenses:
        repaint_field(f);
        show_job_expense_box();
        return {false, nullptr};
    case CheckResult::ltcg_question:
        repaint_field(f);
        if (key != EndKey::up)
            ask_long_term_gain();
        return {false, nullptr};
    case CheckResult::dep_worksheet:
    case CheckResult::seh_worksheet:
    case CheckResult::ss_worksheet:
        // An amount that asks for a worksheet was normalised: show it so even when Up drops
        // the request.
        if (result != CheckResult::dep_worksheet)
            repaint_field(f);
        for (const WorksheetRequest& w : worksheet_requests)
            if (w.result == result && key != EndKey::up)
                return {false, &w};
        return {false, nullptr};
    case CheckResult::ok:
        break;
    }
    return {false, nullptr};
}

} // namespace

EditorResult edit_screen(ScreenTable table, int16_t start) {
    const uint8_t entry_attr = video.text_attr;
    int16_t field = FIRST_INPUT;
    auto leave = [entry_attr, &field](EditorExit exit) {
        video.text_attr = entry_attr;
        return EditorResult{exit, field};
    };

    win_clear();
    const int16_t n = record_count(table);
    if (n < 0)
        return leave(EditorExit::bad_table);
    const int16_t first = next_input(table, n, -1, 1);
    if (first < 0)
        return leave(EditorExit::bad_table);
    draw_screen(table, n);
    field = is_input(table, n, start) ? start : first;

    for (;;) {
        const FieldDesc& f = table[field];
        video.text_attr = input_attr(f);
        win_gotoxy(input_column(f), f.row);
        const EndKey key = edit_field(f.target, f.width, 0, input_attr(f));
        if (key == EndKey::esc) {
            field_left();
            return leave(EditorExit::esc);
        }

        const uint8_t attr_before_check = video.text_attr;
        const CheckResult result = check_field(f.target);
        video.text_attr = attr_before_check;

        const ResultAction action = act_on_result(result, f, key);
        field_left();
        if (action.worksheet != nullptr) {
            field = static_cast<int16_t>(field + action.worksheet->resume_after);
            return leave(action.worksheet->exit);
        }

        switch (key) {
        case EndKey::pgup:
        case EndKey::pgdn:
        case EndKey::f1:
        case EndKey::f3:
        case EndKey::f5:
            return leave(exit_of(key));
        case EndKey::enter:
        case EndKey::down: {
            if (action.error_shown)
                break;
            const int16_t next = next_input(table, n, field, 1);
            if (next < 0)
                return leave(exit_of(key));
            field = next;
            break;
        }
        case EndKey::up: {
            const int16_t previous = next_input(table, n, field, -1);
            if (previous < 0)
                return leave(EditorExit::up);
            field = previous;
            break;
        }
        case EndKey::f2:
            if (f.f2 != F2Opens::nothing)
                return leave(EditorExit::f2);
            break;
        case EndKey::esc:
        case EndKey::none:
            break;
        }
    }
}

void on_field_left(void (*hook)()) {
    field_left_hook = hook;
}
