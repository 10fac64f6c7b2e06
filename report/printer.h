// Printer output and status: the print destination that stands in for the first parallel
// printer, the status read before a print run with its message boxes, and the fixed-width
// printed form of a field.
#pragma once

#include <cstddef>
#include <string>

// Where print runs go: a file or device path (appended), or "|command" (one run of the command
// per print run, fed the bytes on its standard input). Default: korva.prn in the current
// directory.
void printer_set_destination(const std::string& dest);

void prn_puts(const char* text);
int printer_ready();

// The field printed at width: underscores when empty, right-justified at width 10, otherwise
// padded with blanks; written back into the field when its capacity (cap bytes) holds it.
std::string pad_for_print(char* field, size_t cap, int width);
template <size_t N> std::string pad_for_print(char (&field)[N], int width) {
    return pad_for_print(field, N, width);
}
