// The print destination that stands in for BIOS printer 0: a file or device path, to which every
// print run is appended, "|command", run through the shell once per print run and fed the run's
// bytes on its standard input, or a PDF file ("pdf:FILE" or a name ending in ".pdf"), which each
// run replaces with the PDF of its bytes. Its status reading gives the PC status byte: 0x08 when
// the path cannot be opened for writing (for a PDF: cannot be replaced) or the command cannot be
// started, 0x20 for a file on a full file system, a parallel-port device's own status through the
// lp driver, otherwise ready.
#include <fcntl.h>
#include <linux/lp.h>
#include <signal.h>
#include <spawn.h>
#include <strings.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "pdf/printout_pdf.h"
#include "report/printer.h"

extern char** environ;

namespace {

const char* const SHELL = "/bin/sh";

std::string destination = "korva.prn";

int run_fd = -1;          // where the run's bytes go: the file, or the command's standard input
pid_t run_pid = -1;       // the command of the run, if the destination is one
bool reader_gone = false; // the command closed its standard input before the end of the run
struct sigaction saved_sigpipe;
std::string pdf_run; // the bytes of the run so far, when it goes to a PDF: written at its end

const char PDF_PREFIX[] = "pdf:";

bool is_command() {
    return !destination.empty() && destination[0] == '|';
}
const char* command_text() {
    return destination.c_str() + 1;
}

bool is_pdf() {
    const size_t n = destination.size();
    return !is_command() && (destination.starts_with(PDF_PREFIX) ||
                             (n >= 4 && strcasecmp(destination.c_str() + n - 4, ".pdf") == 0));
}
std::string pdf_path() {
    return destination.starts_with(PDF_PREFIX) ? destination.substr(sizeof PDF_PREFIX - 1)
                                               : destination;
}

// No room left for a write by this process.
bool file_system_full(const struct statvfs& fs) {
    return (geteuid() == 0 ? fs.f_bfree : fs.f_bavail) == 0;
}

uint8_t device_status(int fd) {
    int lp_status = 0;
    if (ioctl(fd, LPGETSTATUS, &lp_status) != 0)
        return 0; // a device without printer status: taken as ready
    return printer_status_from_lp(lp_status);
}

// The directory a new file at path would be created in.
std::string parent_directory(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// A path that does not exist yet is ready when its directory lets us create it there.
uint8_t new_file_status(const std::string& path) {
    const std::string dir = parent_directory(path);
    if (faccessat(AT_FDCWD, dir.c_str(), W_OK | X_OK, AT_EACCESS) != 0)
        return PRINTER_ERROR;
    struct statvfs fs;
    if (statvfs(dir.c_str(), &fs) == 0 && file_system_full(fs))
        return PRINTER_OUT_OF_PAPER;
    return 0;
}

// Opening for the status only: O_NONBLOCK lets a printer device open even when it is off line,
// and makes a FIFO without a reader fail instead of waiting for one.
uint8_t path_status(const std::string& path) {
    const int fd = open(path.c_str(), O_WRONLY | O_APPEND | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT ? new_file_status(path) : PRINTER_ERROR;
    uint8_t status = 0;
    struct stat st;
    struct statvfs fs;
    if (fstat(fd, &st) != 0)
        status = PRINTER_ERROR;
    else if (S_ISCHR(st.st_mode))
        status = device_status(fd);
    else if (S_ISREG(st.st_mode) && fstatvfs(fd, &fs) == 0 && file_system_full(fs))
        status = PRINTER_OUT_OF_PAPER;
    close(fd);
    return status;
}

// A PDF run puts a new file in the directory in place of the old one, which must be a plain file
// that we may write (a file made read-only is kept), if there is one.
uint8_t pdf_status(const std::string& path) {
    struct stat st;
    if (path.empty())
        return PRINTER_ERROR;
    if (stat(path.c_str(), &st) == 0 &&
        (!S_ISREG(st.st_mode) || faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0))
        return PRINTER_ERROR;
    return new_file_status(path);
}

uint8_t destination_status() {
    if (is_pdf())
        return pdf_status(pdf_path());
    if (is_command())
        return *command_text() != '\0' && access(SHELL, X_OK) == 0 ? 0 : PRINTER_ERROR;
    return destination.empty() ? PRINTER_ERROR : path_status(destination);
}

// The command reads the run on its standard input; its own output would land on the screen, so
// it goes to /dev/null. SIGPIPE, ignored here during the run, gets its default back there.
int start_command() {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0)
        return 0;
    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attr;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[0], STDIN_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    posix_spawnattr_init(&attr);
    sigset_t defaults, none;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    sigemptyset(&none);
    posix_spawnattr_setsigdefault(&attr, &defaults);
    posix_spawnattr_setsigmask(&attr, &none);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
    char* argv[] = {const_cast<char*>("sh"), const_cast<char*>("-c"),
                    const_cast<char*>(command_text()), nullptr};
    const int err = posix_spawn(&run_pid, SHELL, &actions, &attr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attr);
    close(fds[0]);
    if (err != 0) {
        run_pid = -1;
        close(fds[1]);
        return 0;
    }
    run_fd = fds[1];
    return 1;
}

int destination_open_run() {
    reader_gone = false;
    if (is_pdf()) {
        pdf_run.clear();
    } else if (is_command()) {
        if (!start_command())
            return 0;
    } else {
        // A file created here holds the return, Social Security numbers included: its owner
        // alone may read it.
        run_fd =
            open(destination.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOCTTY | O_CLOEXEC, 0600);
        if (run_fd < 0)
            return 0;
    }
    // A reader that goes away (a command, a FIFO) must not end the program: the write fails
    // with EPIPE instead.
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGPIPE, &ignore, &saved_sigpipe);
    return 1;
}

// A command that stops reading has taken what it wants; its exit status judges the run.
int destination_write(const char* bytes, size_t count) {
    if (is_pdf()) {
        pdf_run.append(bytes, count);
        return 1;
    }
    while (count > 0 && !reader_gone) {
        const ssize_t n = write(run_fd, bytes, count);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && errno == EPIPE && run_pid > 0)
            reader_gone = true;
        else if (n <= 0)
            return 0;
        else {
            bytes += n;
            count -= static_cast<size_t>(n);
        }
    }
    return 1;
}

int destination_close_run() {
    int ok = is_pdf() ? write_printout_pdf(pdf_path(), pdf_run) : close(run_fd) == 0;
    pdf_run.clear();
    run_fd = -1;
    if (run_pid > 0) {
        int status = 0;
        pid_t r;
        do
            r = waitpid(run_pid, &status, 0);
        while (r < 0 && errno == EINTR);
        ok = r == run_pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
        run_pid = -1;
    }
    sigaction(SIGPIPE, &saved_sigpipe, nullptr);
    return ok;
}

} // namespace

// The status register as the BIOS turns it into its status byte: the acknowledge and error lines
// are active low, so their bits are inverted; bits 0-2 are unused.
uint8_t printer_status_from_lp(int lp_status) {
    return static_cast<uint8_t>((lp_status & 0xF8) ^ 0x48);
}

const PrinterDevice destination_device = {destination_status, destination_open_run,
                                          destination_write, destination_close_run};

void printer_set_destination(const std::string& dest) {
    destination = dest;
}
