// Small string routines for editing a field's text around the cursor and for cutting the value
// out of a command-line option. Callers provide buffers large enough for the result.
#pragma once

#include <cstdint>

void text_slice(const char* src, char* dst, int16_t start, int16_t count);
void cut_head(char* head, char* s, int16_t n);
void cut_tail(char* tail, char* s, int16_t n);
void trim_right(char* s);
