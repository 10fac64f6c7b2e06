// Checking a return file from a script or an editor, without a terminal (--check).
#pragma once

#include <string>

// Reads the file at path as the program would at start, without locking or saving it: prints
// each problem and each warning on standard error, and answers the exit status: 2 when the file
// is refused (or does not exist), 1 when it loads with warnings, 0 when it loads cleanly.
int check_return_file(const std::string& path);
