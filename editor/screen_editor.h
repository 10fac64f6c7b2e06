// The screen editor: draws one screen table, moves from input field to input field, checks
// every field that is left and shows the boxes the checks ask for. It answers how the screen was
// left (a key, or a worksheet the checks asked for) and the field to come back to.
#pragma once

#include <cstdint>

#include "data/screens.h"

// How the editor left a screen.
enum class EditorExit : uint8_t {
    enter,         // Enter past the last input field
    down,          // Down past the last input field
    pgdn,          // PgDn
    up,            // Up before the first input field
    pgup,          // PgUp
    esc,           // Esc
    f1,            // F1: the summary
    f2,            // F2 on a field that opens a schedule (its F2Opens column)
    f3,            // F3: saving under a name
    f5,            // F5: printing
    dep_worksheet, // the checks ask for a worksheet
    seh_worksheet,
    ss_worksheet,
    bad_table, // the table has no terminator or no input field
};

struct EditorResult {
    EditorExit exit;
    // The field to come back to: where the screen was left, or for a worksheet request the field
    // after the one that asked for it.
    int16_t field;
};

// Start at the table's first input field.
constexpr int16_t FIRST_INPUT = -1;

// Runs the editor on table from input field start (FIRST_INPUT, or a field index; an index
// that names no input field starts at the first one).
EditorResult edit_screen(ScreenTable table, int16_t start);

// A function to run whenever a field has been left (after its check and the boxes it asked for)
// or the screen has been left with Esc: the return file saves the return then. nullptr: none.
void on_field_left(void (*hook)());
