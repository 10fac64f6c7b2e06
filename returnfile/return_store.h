// The return file of this run: read when the program starts, then saved whole whenever the
// return has changed, so that no typed work is lost. One program at a time writes a file (see
// file_lock.h); every save replaces the file durably (see files/replace_file.h).
#pragma once

#include <string>
#include <vector>

#include "returnfile/return_format.h"

// What reading a return file came to. problems refuse it (the return is untouched); warnings
// name fields whose texts stay as given although their checks would have shown an error box.
struct OpenOutcome {
    std::vector<std::string> problems;
    std::vector<LoadWarning> warnings;
};

// Reads the file at path into the return, if it exists; a missing file is an empty return.
// Takes no lock and saves nothing (checking a file from a script).
OpenOutcome load_return_file(const std::string& path);

// For the program on the terminal: loads the file as load_return_file does, under the file's
// lock; from then on saves go to path. A file in use by another program is a problem; a file
// refused for what it holds is refused before the lock is taken, so that nothing is created.
OpenOutcome open_return_file(const std::string& path);

// Starts saving to path, a file that may not exist yet (saving under a new name): takes its lock
// and saves at once. Empty on success, otherwise why not (nothing changes then).
std::string start_return_file(const std::string& path);

bool return_file_in_use();
const std::string& return_file_path();

// Saves the return when its text differs from what the file holds. Empty on success (or when
// nothing needed saving), otherwise the reason; the file then stays as it was, and the next call
// tries again.
std::string save_return_file();

// The file holds the return as it stands now (no save has failed since the last change).
bool return_file_up_to_date();
