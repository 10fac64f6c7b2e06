// The data-entry screens as data: each screen is a table of field descriptions ended by a
// record whose column is 0. The editor draws a table and walks its input fields in order.
#pragma once

#include <cstdint>

struct FieldDesc {
    int16_t col; // label column, 1-based; 0 only in the terminator
    int16_t row; // row of the label and of the input area
    const char* label;
    char* target;  // the TaxReturn text field shown and edited here
    int16_t width; // input width; 0 = display only
    int16_t label_fg;
    int16_t label_bg;
    int16_t field_fg;
    int16_t field_bg;
};

using ScreenTable = const FieldDesc*;

extern const ScreenTable form1040_screens[7];
extern const ScreenTable scha_screens[3];
extern const ScreenTable schb_screens[3];
extern const FieldDesc ws_dependent_table[];
extern const FieldDesc ws_ss_table[];
extern const FieldDesc ws_seh_table[];
