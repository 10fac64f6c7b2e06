// Moving between amount texts and numbers: whole-dollar rounding, the rounding up of a
// quotient, right-justification in 10 columns, and the check-box test.
#pragma once

#include <cstddef>
#include <cstdint>

int32_t round_amount(float x);
float round_up(float x);
void right_justify(char* text);
// A check box is marked when it holds an x or X anywhere (checked on every computation: inline).
inline int is_marked(const char* text) {
    for (; *text; ++text) {
        if (*text == 'x' || *text == 'X')
            return 1;
    }
    return 0;
}

// The value of an amount or count text, read as the C library's decimal conversion reads it
// from the start of the text (decimal form only, '.' as the point in every locale); 0 for an
// empty or non-numeric text; +-2147483647 for a value beyond the 32-bit range of whole dollars.
double amount_value(const char* text);

// The amount text of a value: round_amount, decimal, right_justify; into a buffer of cap bytes
// (a buffer too small for the text gets the largest amount of the same sign that fits).
void amount_text(float value, char* out, size_t cap);
