// The message boxes of the screen editor: the error boxes of the field checks, the allowable
// medical and job-expense boxes, and the long-term capital gain question. Each is a framed
// window over the screen that waits for one key and is closed again, which restores what it
// covered.
#pragma once

#include <cstdint>

#include "check/field_check.h"

// The error box of an error check result (see is_error) with the bell; frame_attr is the frame's
// attribute (normal_attr, or the field's input attribute for "Not a valid number.").
void show_error_box(CheckResult result, uint8_t frame_attr);

// Recomputes the return and shows the allowable medical deduction, then, when part of the
// self-employed health insurance premiums moves to medical expenses, a second box about it.
void show_medical_boxes();

// Recomputes the return and shows the allowable deduction for job expenses.
void show_job_expense_box();

// Asks whether line 13 includes a net long-term capital gain and keeps the key in ltcg_answer.
void ask_long_term_gain();
