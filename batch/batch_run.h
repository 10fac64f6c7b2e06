// The batch mode (--batch): returns as CSV rows in, their computed lines as CSV rows out, one
// output row for every input row and in the same order, without a terminal.
#pragma once

#include <cstdio>
#include <span>

#include "data/field_catalogue.h"

// Reads CSV from in_fd to its end and writes the results to out_fd; the value columns are
// columns, and without an id column each row's id is its number (the first row is 1). Messages
// go to messages, each as "stdin:LINE: what". Answers the exit status: 0 when every row was
// computed, 1 when some were refused, 2 when the header was refused (nothing is written then) or
// the input could not be read or the output written.
int run_batch(int in_fd, int out_fd, std::FILE* messages, std::span<const Field* const> columns);
