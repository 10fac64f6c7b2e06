// Saving the return file while the program runs on the terminal: after every field that is
// left, after the summary, before printing, when the program is left, and before it ends on
// SIGTERM or SIGHUP. A save that fails is shown with its reason; the program goes on and the
// next save tries again.
#pragma once

#include <string>
#include <vector>

#include "returnfile/return_format.h"

// Starts saving to the return file now in use (at start-up, or after F3).
void start_saving();

// Saves now if the return has changed since the last save; a failure is shown in a box.
void save_and_report();

// The box saying that the return could not be saved in path and why (error), with the lines of
// afterwards under the reason.
void show_save_failure(const std::string& path, const std::string& error,
                       const std::vector<std::string>& afterwards);

// The line under the closing box while a file is in use: where the return is, or that the last
// changes are not saved and why. Empty when no file is in use.
std::string saving_status_line();

// The box after the welcome box naming the fields of a loaded file whose texts their checks
// would have refused.
void show_load_warnings(const std::vector<LoadWarning>& warnings);
