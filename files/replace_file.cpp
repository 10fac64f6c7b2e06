// The durable replacement of a file (see replace_file.h). The temporary file is FILE.tmp beside
// the file replaced; a stale one from a crash is removed first, so that it is always created new
// (O_EXCL, never through a symbolic link planted in its place).
#include "files/replace_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace {

std::string reason(int error) {
    return std::strerror(error);
}

// The file a path names, symbolic links followed; the path itself when it names nothing yet.
std::string resolved(const std::string& path) {
    char* real = realpath(path.c_str(), nullptr);
    if (real == nullptr)
        return path;
    std::string target = real;
    std::free(real);
    return target;
}

bool write_all(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Writes the temporary file whole and syncs it; empty on success.
std::string write_temporary(const std::string& temporary, std::string_view bytes) {
    unlink(temporary.c_str());
    const int fd =
        open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return reason(errno);
    std::string error;
    if (fchmod(fd, 0600) != 0 || !write_all(fd, bytes) || fsync(fd) != 0)
        error = reason(errno);
    if (close(fd) != 0 && error.empty())
        error = reason(errno);
    if (!error.empty())
        unlink(temporary.c_str());
    return error;
}

} // namespace

std::string directory_of(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string replace_file(const std::string& path, std::string_view bytes) {
    const std::string target = resolved(path);
    struct stat st;
    if (stat(target.c_str(), &st) == 0 && !S_ISREG(st.st_mode))
        return "not a regular file"; // a directory, a device or a pipe is not replaced by a file
    const std::string temporary = target + ".tmp";
    if (std::string error = write_temporary(temporary, bytes); !error.empty())
        return error;
    if (rename(temporary.c_str(), target.c_str()) != 0) {
        const int error = errno;
        unlink(temporary.c_str());
        return reason(error);
    }
    // The rename is durable only once the directory that records it is synced.
    const int dir = open(directory_of(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0)
        return reason(errno);
    const bool synced = fsync(dir) == 0;
    const int error = errno;
    close(dir);
    return synced ? std::string() : reason(error);
}
