// The modes for scripts, which never touch the terminal: printing a return file (--print),
// its summary as text (--summary) and the batch (--batch). Each answers the exit status.
#pragma once

#include <string>

// Prints the return in the file at path as F5 would, to dest: "-" for standard output, empty
// for the --printer destination. 0 when printed whole; 1 when the printer was not ready or the
// run failed; 2 when the file is missing or refused.
int print_return_file(const std::string& path, const std::string& dest);

// Writes the summary (F1) of the return in the file at path to standard output: 0 when written,
// 2 when the file is missing or refused or the text could not be written.
int summarise_return_file(const std::string& path);

// The batch from standard input to standard output (batch/batch_run.h), with the value columns
// of --columns when given ("help" lists them; empty: the default columns).
int run_batch_mode(const std::string& columns);
