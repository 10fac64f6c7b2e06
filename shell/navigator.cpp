// The navigator: the Form 1040 cycle and the sub-screen loops (Schedule A, the two Schedule B
// loops, the three worksheets), the summary, printing and the quit sequence. Each loop hands one
// screen table to the editor and dispatches the exit code it returns.
#include "shell/navigator.h"

#include "calc/compute.h"
#include "editor/field_check.h"
#include "editor/screen_editor.h"
#include "shell/print_command.h"
#include "shell/quit.h"
#include "shell/summary_screen.h"
#include "window/console.h"
#include "window/keys.h"

int16_t scha_screen = 0;
int16_t schb_screen = 0;

namespace {

constexpr int16_t FORM1040_LAST = 6;

bool is_forward(int16_t code) {
    return code == PCKEY_ENTER || code == PCKEY_DOWN || code == PCKEY_PGDN;
}
bool is_backward(int16_t code) {
    return code == PCKEY_UP || code == PCKEY_PGUP;
}

int16_t edit_form1040(int16_t redraw) {
    return edit_screen(form1040_screens[cur_screen], redraw);
}

// Back from a schedule to the Form 1040 field that opened it, with the return recomputed.
int16_t back_to_form1040(int16_t field) {
    resume_field = field;
    compute_return();
    return edit_form1040(1);
}

// F1 inside a sub-screen: the summary, then the same sub-screen on the same field.
int16_t summary_then(ScreenTable table) {
    show_summary();
    resume_field = cur_field;
    return edit_screen(table, 1);
}

// A run of schedule screens from first to last of a screen list (index keeps the current one):
// Enter, Down and PgDn go forward, wrapping from last to first; Up and PgUp go back, not below
// first; Esc returns to the Form 1040 field that opened the schedule.
int16_t schedule_loop(const ScreenTable* screens, int16_t& index, int16_t first, int16_t last,
                      int16_t return_field) {
    index = first;
    int16_t code = edit_screen(screens[index], 0);
    for (;;) {
        if (is_forward(code)) {
            index = index == last ? first : index + 1;
            code = edit_screen(screens[index], 0);
        } else if (is_backward(code)) {
            if (index > first)
                --index;
            code = edit_screen(screens[index], 0);
        } else if (code == PCKEY_F1) {
            code = summary_then(screens[index]);
        } else if (code == PCKEY_ESC) {
            return back_to_form1040(return_field);
        } else {
            // F2 and F5 have no meaning here: the same screen again, on the same field.
            code = edit_screen(screens[index], 1);
        }
    }
}

// A worksheet opened by the editor's request; any leaving key returns to the Form 1040 field
// that the editor recorded with the request.
int16_t worksheet_loop(ScreenTable worksheet) {
    const int16_t return_field = resume_field;
    console_bell();
    int16_t code = edit_screen(worksheet, 0);
    for (;;) {
        if (is_forward(code) || is_backward(code) || code == PCKEY_ESC) {
            compute_return();
            resume_field = return_field;
            return edit_form1040(1);
        }
        if (code == PCKEY_F1) {
            code = summary_then(worksheet);
        } else {
            code = edit_screen(worksheet, 1);
        }
    }
}

// One exit code of a Form 1040 screen; returns the code of the editor run that follows.
int16_t dispatch(int16_t code) {
    if (is_forward(code)) {
        cur_screen = cur_screen == FORM1040_LAST ? 0 : cur_screen + 1;
        return edit_form1040(0);
    }
    if (is_backward(code)) {
        if (cur_screen > 0)
            --cur_screen;
        return edit_form1040(0);
    }
    switch (code) {
    case PCKEY_ESC:
        quit_sequence();
    case PCKEY_F1:
        show_summary();
        return edit_form1040(1);
    case PCKEY_F5:
        return print_command();
    case PCKEY_F2:
        // Schedule A (three screens), Schedule B interest (one), Schedule B dividends (two).
        if (cur_screen == 4 && cur_field == 0)
            return schedule_loop(scha_screens, scha_screen, 0, 2, 0);
        if (cur_screen == 2 && cur_field == 2)
            return schedule_loop(schb_screens, schb_screen, 0, 0, 2);
        if (cur_screen == 2 && cur_field == 5)
            return schedule_loop(schb_screens, schb_screen, 1, 2, 5);
        break;
    case EXIT_DEP_WORKSHEET:
        return worksheet_loop(ws_dependent_table);
    case EXIT_SS_WORKSHEET:
        return worksheet_loop(ws_ss_table);
    case EXIT_SEH_WORKSHEET:
        return worksheet_loop(ws_seh_table);
    default:
        break;
    }
    // No other code comes from a Form 1040 screen; should one ever, stay on the same field.
    return edit_form1040(1);
}

} // namespace

void run_navigator() {
    int16_t code = edit_form1040(0);
    for (;;)
        code = dispatch(code);
}
