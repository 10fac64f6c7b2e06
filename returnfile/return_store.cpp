// The return file of this run (see return_store.h). The text last written is kept, so that a
// save with nothing new writes nothing.
#include "returnfile/return_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "files/replace_file.h"
#include "returnfile/file_lock.h"

namespace {

std::string path_in_use;
std::string text_on_disk; // what the file holds, as far as this run knows
bool up_to_date = true;

// The whole file, or why it cannot be read; a missing file reads as empty.
bool read_file(const std::string& path, std::string* text, std::string* error) {
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        if (errno == ENOENT)
            return true;
        *error = path + ": " + std::strerror(errno);
        return false;
    }
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        *error = path + ": not a regular file";
        close(fd);
        return false;
    }
    char buffer[65536];
    for (;;) {
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            *error = path + ": " + std::strerror(errno);
            close(fd);
            return false;
        }
        if (n == 0)
            break;
        text->append(buffer, static_cast<std::size_t>(n));
    }
    close(fd);
    return true;
}

// A lock that another program holds, in words: "in use by another KORVA (process 4242)", the
// process named when the lock can tell.
std::string in_use(pid_t holder) {
    std::string reason = "in use by another KORVA";
    if (holder > 0)
        reason += " (process " + std::to_string(holder) + ")";
    return reason;
}

// Reads the file into the return; *text gets what the file held.
OpenOutcome load(const std::string& path, std::string* text) {
    OpenOutcome outcome;
    std::string error;
    if (!read_file(path, text, &error)) {
        outcome.problems.push_back(error);
        return outcome;
    }
    const ReturnRead read = read_return_text(*text, path);
    if (!read.problems.empty()) {
        outcome.problems = read.problems;
        return outcome;
    }
    outcome.warnings = fill_return(read, path);
    return outcome;
}

} // namespace

OpenOutcome load_return_file(const std::string& path) {
    std::string text;
    return load(path, &text);
}

OpenOutcome open_return_file(const std::string& path) {
    // A file that is refused leaves nothing behind, not even the lock's companion file: it is
    // judged before the lock is taken, and read again under the lock, as its last writer left it.
    if (OpenOutcome judged = load_return_file(path); !judged.problems.empty())
        return judged;
    const LockOutcome lock = lock_return_file(path);
    if (!lock.locked) {
        OpenOutcome refused;
        refused.problems.push_back(lock.error.empty() ? path + ": " + in_use(lock.holder)
                                                      : lock.error);
        return refused;
    }
    std::string text;
    OpenOutcome outcome = load(path, &text);
    if (outcome.problems.empty()) {
        // A file written by hand, or by another version, is written in this program's layout at
        // the first save.
        path_in_use = path;
        text_on_disk = std::move(text);
    }
    return outcome;
}

std::string start_return_file(const std::string& path) {
    const LockOutcome lock = lock_return_file(path);
    if (!lock.locked)
        return lock.error.empty() ? in_use(lock.holder) : lock.error;
    const std::string text = return_file_text();
    if (std::string error = replace_file(path, text); !error.empty())
        return error;
    path_in_use = path;
    text_on_disk = text;
    up_to_date = true;
    return "";
}

bool return_file_in_use() {
    return !path_in_use.empty();
}

const std::string& return_file_path() {
    return path_in_use;
}

std::string save_return_file() {
    if (path_in_use.empty())
        return "";
    std::string text = return_file_text();
    if (text == text_on_disk) {
        up_to_date = true;
        return "";
    }
    std::string error = replace_file(path_in_use, text);
    up_to_date = error.empty();
    if (up_to_date)
        text_on_disk = std::move(text);
    return error;
}

bool return_file_up_to_date() {
    return up_to_date;
}
