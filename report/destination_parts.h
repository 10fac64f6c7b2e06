// The two kinds of print destination behind the destination device (printer_destination.cpp)
// that talk to the system: a path (a file, a device or a named pipe), and a command run for each
// print run. Each holds at most one run. Nothing here waits: a busy destination takes 0 bytes
// and says what to wait for. A failure leaves its reason in `why` (without the destination's
// name, which the device puts in front) and has already tidied up: descriptors closed, a file
// put back to its size before the run, the command reaped.
#pragma once

#include <sys/stat.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "report/printer.h"

// A path: a regular file is appended to (created 0600), a device or a pipe written to. It is
// opened without following a symbolic link and without waiting; the status reading keeps it
// open for the run that follows, so that a pipe's reader sees only that run.
uint8_t path_status(const std::string& path, std::string& why);
int path_open_run(const std::string& path, std::string& why);
long path_write(const char* bytes, size_t count, std::string& why);
int path_finish(std::string& why);
PrinterWait path_wait();
void path_abandon(std::string& why);
void path_release(); // closes what a status reading kept open

// Whether a file could be created at path: its directory can be written to, and has room.
uint8_t new_file_status(const std::string& path, std::string& why);

// Whether st is a regular file of another user, and why then says so: such a file is never
// printed to, since it could have been put there to catch the return.
bool belongs_to_another_user(const struct stat& st, std::string& why);

// A command, run through /bin/sh in a process group of its own, fed the run on its standard
// input; printed when it has read the whole run and ended with status 0.
uint8_t command_status(const std::string& command, std::string& why);
int command_open_run(const std::string& command, std::string& why);
long command_write(const char* bytes, size_t count, std::string& why);
int command_finish(std::string& why);
PrinterWait command_wait();
void command_abandon(std::string& why);
