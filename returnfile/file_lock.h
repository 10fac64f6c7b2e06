// One writer per return file: an advisory lock held for the whole run on a companion file,
// FILE.lock, beside the return file. (A lock on the return file itself would be lost at the
// first save, which renames a new file over it.) The kernel releases the lock when the process
// ends, however it ends; the companion file stays, empty.
#pragma once

#include <string>
#include <sys/types.h>

struct LockOutcome {
    bool locked;
    pid_t holder;      // the process that holds the lock, when the lock can tell (else 0)
    std::string error; // why the lock file could not be opened, when it could not
};

// Takes the lock of the return file at path for the rest of the run.
LockOutcome lock_return_file(const std::string& path);
