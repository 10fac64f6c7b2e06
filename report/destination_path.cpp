// A path as the print destination: a file that runs are appended to, a device or a named pipe.
// It is opened without blocking (a pipe nobody reads, or a device that is not there, fails at
// once) and without following a symbolic link; a new file is readable by its owner only, since
// the printout holds Social Security numbers; a regular file of another user is refused. A run
// that fails part-way is taken back out of a regular file, which is left as it was before.
#include <fcntl.h>
#include <linux/lp.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "files/replace_file.h"
#include "report/destination_parts.h"

namespace {

constexpr int OPEN_FLAGS = O_WRONLY | O_APPEND | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | O_NOFOLLOW;

int held_fd = -1;     // opened by the status reading, for the run that follows it
int run_fd = -1;      // the run's descriptor
bool regular = false; // the run goes to a regular file
off_t start_size = 0; // its size before the run

// No room left for a write by this process.
bool file_system_full(const struct statvfs& fs) {
    return (geteuid() == 0 ? fs.f_bfree : fs.f_bavail) == 0;
}

// Why open failed, in the user's terms where the system's words would mislead.
std::string open_error(const std::string& path, int err) {
    struct stat st;
    const bool there = lstat(path.c_str(), &st) == 0;
    if (err == ELOOP && there && S_ISLNK(st.st_mode))
        return "a symbolic link, which is not followed";
    if (err == ENXIO && there && S_ISFIFO(st.st_mode))
        return "nothing is reading this pipe";
    return std::strerror(err);
}

std::string write_error(int err) {
    if (err == EPIPE)
        return "the reader of this pipe went away";
    return std::strerror(err);
}

uint8_t device_status(int fd, std::string& why) {
    int lp_status = 0;
    if (ioctl(fd, LPGETSTATUS, &lp_status) != 0)
        return 0; // a device without printer status: taken as ready
    const uint8_t status = printer_status_from_lp(lp_status);
    if (status & PRINTER_OUT_OF_PAPER)
        why = "the printer is out of paper";
    else if (status & PRINTER_ERROR)
        why = "the printer reports an error";
    return status;
}

// The status of a path open on fd.
uint8_t opened_status(int fd, std::string& why) {
    struct stat st;
    struct statvfs fs;
    if (fstat(fd, &st) != 0) {
        why = std::strerror(errno);
        return PRINTER_ERROR;
    }
    if (belongs_to_another_user(st, why))
        return PRINTER_ERROR;
    if (S_ISCHR(st.st_mode))
        return device_status(fd, why);
    if (S_ISREG(st.st_mode) && fstatvfs(fd, &fs) == 0 && file_system_full(fs)) {
        why = "the file system is full";
        return PRINTER_OUT_OF_PAPER;
    }
    return 0;
}

// The run is over: a regular file goes back to its size before the run when it failed.
void end_run(bool failed, std::string& why) {
    if (failed && regular) {
        if (ftruncate(run_fd, start_size) == 0)
            why += "; the file is as it was before this run";
        else
            why += "; part of this run stays at the end of the file";
    }
    close(run_fd);
    run_fd = -1;
}

} // namespace

bool belongs_to_another_user(const struct stat& st, std::string& why) {
    if (!S_ISREG(st.st_mode) || st.st_uid == geteuid())
        return false;
    why = "belongs to another user";
    return true;
}

uint8_t new_file_status(const std::string& path, std::string& why) {
    const std::string dir = directory_of(path);
    if (faccessat(AT_FDCWD, dir.c_str(), W_OK | X_OK, AT_EACCESS) != 0) {
        why = std::strerror(errno);
        return PRINTER_ERROR;
    }
    struct statvfs fs;
    if (statvfs(dir.c_str(), &fs) == 0 && file_system_full(fs)) {
        why = "the file system is full";
        return PRINTER_OUT_OF_PAPER;
    }
    return 0;
}

void path_release() {
    if (held_fd >= 0)
        close(held_fd);
    held_fd = -1;
}

// A path that does not exist yet is ready when its directory lets us create it there; reading
// the status creates nothing.
uint8_t path_status(const std::string& path, std::string& why) {
    path_release();
    const int fd = open(path.c_str(), OPEN_FLAGS);
    if (fd < 0) {
        const int err = errno;
        if (err == ENOENT)
            return new_file_status(path, why);
        why = open_error(path, err);
        return PRINTER_ERROR;
    }
    const uint8_t status = opened_status(fd, why);
    if (status & (PRINTER_OUT_OF_PAPER | PRINTER_ERROR))
        close(fd);
    else
        held_fd = fd;
    return status;
}

int path_open_run(const std::string& path, std::string& why) {
    int fd = held_fd;
    held_fd = -1;
    if (fd < 0 && (fd = open(path.c_str(), OPEN_FLAGS | O_CREAT, 0600)) < 0) {
        why = open_error(path, errno);
        return 0;
    }
    struct stat st;
    const bool known = fstat(fd, &st) == 0;
    if (!known)
        why = std::strerror(errno);
    if (!known || belongs_to_another_user(st, why)) {
        close(fd);
        return 0;
    }
    run_fd = fd;
    regular = S_ISREG(st.st_mode);
    start_size = st.st_size;
    return 1;
}

long path_write(const char* bytes, size_t count, std::string& why) {
    const ssize_t n = write(run_fd, bytes, count);
    if (n >= 0)
        return n;
    if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)
        return 0;
    why = write_error(errno);
    end_run(true, why);
    return -1;
}

int path_finish(std::string& why) {
    const int fd = run_fd;
    run_fd = -1;
    if (close(fd) != 0 && errno != EINTR) {
        why = std::strerror(errno);
        return 0;
    }
    return 1;
}

PrinterWait path_wait() {
    return {{{run_fd, POLLOUT, 0}, {-1, 0, 0}}, 1, -1};
}

void path_abandon(std::string& why) {
    path_release();
    if (run_fd >= 0)
        end_run(true, why);
}
