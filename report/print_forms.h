// The printed documents of a print run: the Form 1040 transfer copy, then Schedules A and B
// when the return needs them, then the diagnostics report.
#pragma once

void print_1040();
void print_schedules();
