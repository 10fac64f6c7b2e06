// The screen editor: draws one screen table, moves from input field to input field, checks
// every field that is left and shows the boxes the checks ask for. Returns an exit code: the
// key that left the screen, or a worksheet request.
#pragma once

#include <cstdint>

#include "data/screens.h"

extern int16_t cur_field;    // index of the field being edited
extern int16_t resume_field; // where edit_screen(table, 1) starts
extern int16_t cur_screen;   // the current Form 1040 screen (the navigator's; read for F2)

int16_t edit_screen(ScreenTable table, int16_t redraw);
