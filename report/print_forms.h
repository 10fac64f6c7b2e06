// The printed documents of a print run: the Form 1040 transfer copy, then Schedules A and B
// when the return needs them, then the diagnostics report.
#pragma once

#include <cstdint>
#include <span>

#include "report/printer.h"

void print_1040();
void print_schedules();

// The fixed layouts of the Form 1040 copy and of the two schedules, for the checks that hold
// them against the field catalogue.
std::span<const PrintPiece> layout_1040();
std::span<const PrintPiece> layout_schedule_a();
std::span<const PrintPiece> layout_schedule_b();

// Every document of the return, as computed last, into the print run begun: the Form 1040 copy
// and print_schedules.
void print_return_documents();

// One whole print run of every document of the return, sent without reading keys (a program
// without a screen). Answers 1 when the destination took the run whole (printer_end_run).
int print_return();

// The diagnostics report, the last part of print_schedules. Its paragraphs and their items use
// up the line allowance diag_lines_left, which print_schedules sets to DIAG_LINE_ALLOWANCE;
// what is left is printed as empty lines, so that the report is always a 62-line page.
constexpr int16_t DIAG_LINE_ALLOWANCE = 48;
extern int16_t diag_lines_left;
void print_diagnostics();
