// The whole return in one pass: reads the entered fields of the return record and rewrites every
// computed value and derived text.
#pragma once

void compute_return();
