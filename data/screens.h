// The data-entry screens as data: each screen is a table of field descriptions ended by a
// record whose column is 0. The editor draws a table and walks its input fields in order.
#pragma once

#include <cstdint>
#include <span>

// What F2 opens from a field: Schedule A from the deductions heading, Schedule B from lines 8a
// (interest) and 9 (dividends). Read by the editor (F2 leaves the screen only from these
// fields) and by the navigator (which schedule to run).
enum class F2Opens : uint8_t { nothing, schedule_a, schedule_b_interest, schedule_b_dividends };

struct FieldDesc {
    int16_t col; // label column, 1-based; 0 only in the terminator
    int16_t row; // row of the label and of the input area
    const char* label;
    char* target;  // the TaxReturn text field shown and edited here
    int16_t width; // input width: the characters the target holds; 0 = display only
    int16_t label_fg;
    int16_t label_bg;
    int16_t field_fg;
    int16_t field_bg;
    F2Opens f2;
};

using ScreenTable = const FieldDesc*;

extern const ScreenTable form1040_screens[7];
extern const ScreenTable scha_screens[3];
extern const ScreenTable schb_screens[3];
extern const FieldDesc ws_dependent_table[];
extern const FieldDesc ws_ss_table[];
extern const FieldDesc ws_seh_table[];

// Every screen with a title a person would use, in the order a user meets them.
struct NamedScreen {
    const char* title;
    ScreenTable table;
};
std::span<const NamedScreen> all_screens();

// The title of the screen that offers the field whose text is target, or nullptr.
const char* screen_title_of(const char* target);
