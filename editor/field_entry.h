// Field entry: the line editor inside one input field (overtype and insert, cursor keys,
// deletion, width limit). Returns the key that ended the entry.
#pragma once

#include <cstdint>

#include "editor/field_line.h"

EndKey edit_field(char* target, int16_t width, int16_t start, uint8_t attr);
void paint_field(int16_t col, int16_t row, int16_t width, uint8_t attr);
