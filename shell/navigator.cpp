// The navigator: the Form 1040 cycle and the sub-screen loops (Schedule A, the two Schedule B
// loops, the three worksheets), the summary, saving under a name, printing and the quit
// sequence. It owns which Form
// 1040 screen is current; each loop hands one screen table to the editor, with the field to
// start at, and acts on how the editor left it.
#include "shell/navigator.h"

#include "calc/compute.h"
#include "editor/screen_editor.h"
#include "shell/print_command.h"
#include "shell/quit.h"
#include "shell/save_as.h"
#include "shell/saving.h"
#include "shell/summary_screen.h"
#include "window/console.h"

namespace {

constexpr int16_t FORM1040_LAST = 6;

bool is_forward(EditorExit e) {
    return e == EditorExit::enter || e == EditorExit::down || e == EditorExit::pgdn;
}
bool is_backward(EditorExit e) {
    return e == EditorExit::up || e == EditorExit::pgup;
}

EditorResult edit_form1040(int16_t screen, int16_t start) {
    return edit_screen(form1040_screens[screen], start);
}

// The summary (F1), after which the return file is saved: the summary recomputed the return.
void summary() {
    show_summary();
    save_and_report();
}

// F1 inside a sub-screen: the summary, then the same sub-screen on the same field.
EditorResult summary_then(ScreenTable table, int16_t field) {
    summary();
    return edit_screen(table, field);
}

// A run of schedule screens, from first to last of a screen list.
struct Schedule {
    const ScreenTable* screens;
    int16_t first;
    int16_t last;
};

// Schedule A has three screens, Schedule B one for interest and two for dividends.
Schedule schedule_of(F2Opens f2) {
    if (f2 == F2Opens::schedule_b_interest)
        return {schb_screens, 0, 0};
    if (f2 == F2Opens::schedule_b_dividends)
        return {schb_screens, 1, 2};
    return {scha_screens, 0, 2};
}

// Enter, Down and PgDn go forward, wrapping from last to first; Up and PgUp go back, not below
// first; Esc returns, with the return recomputed, to the Form 1040 field that opened the
// schedule.
EditorResult schedule_loop(const Schedule& schedule, int16_t screen, int16_t return_field) {
    int16_t index = schedule.first;
    EditorResult result = edit_screen(schedule.screens[index], FIRST_INPUT);
    for (;;) {
        if (is_forward(result.exit)) {
            index = index == schedule.last ? schedule.first : index + 1;
            result = edit_screen(schedule.screens[index], FIRST_INPUT);
        } else if (is_backward(result.exit)) {
            if (index > schedule.first)
                --index;
            result = edit_screen(schedule.screens[index], FIRST_INPUT);
        } else if (result.exit == EditorExit::f1) {
            result = summary_then(schedule.screens[index], result.field);
        } else if (result.exit == EditorExit::esc) {
            compute_return();
            return edit_form1040(screen, return_field);
        } else {
            // F2 and F5 have no meaning here: the same screen again, on the same field.
            if (result.exit == EditorExit::f3)
                save_as();
            result = edit_screen(schedule.screens[index], result.field);
        }
    }
}

// A worksheet opened by the editor's request; any leaving key returns, with the return
// recomputed, to the Form 1040 field that the editor named with the request.
EditorResult worksheet_loop(ScreenTable worksheet, int16_t screen, int16_t return_field) {
    console_bell();
    EditorResult result = edit_screen(worksheet, FIRST_INPUT);
    for (;;) {
        if (is_forward(result.exit) || is_backward(result.exit) || result.exit == EditorExit::esc) {
            compute_return();
            return edit_form1040(screen, return_field);
        }
        if (result.exit == EditorExit::f1) {
            result = summary_then(worksheet, result.field);
            continue;
        }
        if (result.exit == EditorExit::f3)
            save_as();
        result = edit_screen(worksheet, result.field);
    }
}

// How a Form 1040 screen was left; returns the result of the editor run that follows.
EditorResult dispatch(int16_t& screen, EditorResult result) {
    if (is_forward(result.exit)) {
        screen = screen == FORM1040_LAST ? 0 : screen + 1;
        return edit_form1040(screen, FIRST_INPUT);
    }
    if (is_backward(result.exit)) {
        if (screen > 0)
            --screen;
        return edit_form1040(screen, FIRST_INPUT);
    }
    switch (result.exit) {
    case EditorExit::esc:
        quit_sequence();
    case EditorExit::f1:
        summary();
        return edit_form1040(screen, result.field);
    case EditorExit::f3:
        save_as();
        return edit_form1040(screen, result.field);
    case EditorExit::f5:
        // After a good run the screen restarts at its first input field.
        return edit_form1040(screen, print_command() ? FIRST_INPUT : result.field);
    case EditorExit::f2: {
        const F2Opens opens = form1040_screens[screen][result.field].f2;
        if (opens == F2Opens::nothing)
            return edit_form1040(screen, result.field);
        return schedule_loop(schedule_of(opens), screen, result.field);
    }
    case EditorExit::dep_worksheet:
        return worksheet_loop(ws_dependent_table, screen, result.field);
    case EditorExit::ss_worksheet:
        return worksheet_loop(ws_ss_table, screen, result.field);
    case EditorExit::seh_worksheet:
        return worksheet_loop(ws_seh_table, screen, result.field);
    default:
        // No other exit comes from a Form 1040 screen; should one ever, stay on the same field.
        return edit_form1040(screen, result.field);
    }
}

} // namespace

void run_navigator() {
    int16_t screen = 0;
    EditorResult result = edit_form1040(screen, FIRST_INPUT);
    for (;;)
        result = dispatch(screen, result);
}
