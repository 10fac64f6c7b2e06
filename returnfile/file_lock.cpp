// The return file's lock (see file_lock.h): a POSIX write lock on all of FILE.lock, whose holder
// F_GETLK can name. The descriptor stays open for the rest of the run.
#include "returnfile/file_lock.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

LockOutcome lock_return_file(const std::string& path) {
    const std::string lock_path = path + ".lock";
    const int fd = open(lock_path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return {false, 0, lock_path + ": " + std::strerror(errno)};
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    if (fcntl(fd, F_SETLK, &lock) == 0)
        return {true, 0, ""};
    const int error = errno;
    struct flock holder {};
    holder.l_type = F_WRLCK;
    holder.l_whence = SEEK_SET;
    const pid_t pid =
        fcntl(fd, F_GETLK, &holder) == 0 && holder.l_type != F_UNLCK ? holder.l_pid : 0;
    close(fd);
    if (error != EACCES && error != EAGAIN)
        return {false, 0, lock_path + ": " + std::strerror(error)};
    return {false, pid, ""};
}
