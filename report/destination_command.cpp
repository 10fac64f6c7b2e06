// A command as the print destination: run through /bin/sh for each print run, in a process group
// of its own (so that it and everything it starts can be ended together), with the run on its
// standard input and its output discarded (it would land on the screen). The read end of its
// input stays open here too: the bytes still in the pipe when the command ends are the part of
// the run it never read. The run is printed when the command read all of it and ended with
// status 0. A command that is given up is asked to end, then made to.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include "report/destination_parts.h"

extern char** environ;

namespace {

const char* const SHELL = "/bin/sh";
constexpr int TICK_MS = 50;        // how often to look at the command without a pidfd
constexpr int STOP_GRACE_MS = 500; // how long a command asked to end has before it is killed

pid_t pid = -1;
volatile sig_atomic_t group = 0; // the command's process group while it may be running
int input_fd = -1;  // the write end of its standard input, until the run is handed over
int unread_fd = -1; // the read end, to count what it left unread
int pid_fd = -1;    // readable once the command has ended; -1 without pidfd support
int wait_status = 0;

void close_fd(int& fd) {
    if (fd >= 0)
        close(fd);
    fd = -1;
}

// Whether the command has ended (waiting for it when asked to); it is reaped then. The group is
// forgotten before the reaping, so that its number can never name a process group that has
// taken it over since.
bool ended(bool wait_for_it) {
    if (pid < 0)
        return true;
    siginfo_t info{};
    int r;
    do
        r = waitid(P_PID, static_cast<id_t>(pid), &info,
                   WEXITED | WNOWAIT | (wait_for_it ? 0 : WNOHANG));
    while (r < 0 && errno == EINTR);
    if (r == 0 && info.si_pid == 0)
        return false;
    group = 0;
    do
        r = waitpid(pid, &wait_status, 0);
    while (r < 0 && errno == EINTR);
    pid = -1;
    close_fd(pid_fd);
    return true;
}

// Waits up to ms for the command to end.
bool ended_within(int ms) {
    for (int waited = 0; !ended(false); waited += TICK_MS) {
        if (waited >= ms)
            return false;
        pollfd fd{pid_fd, POLLIN, 0};
        poll(&fd, pid_fd >= 0 ? 1 : 0, TICK_MS);
    }
    return true;
}

std::string status_text(int status, bool unread) {
    std::string text;
    if (WIFSIGNALED(status)) {
        text = "ended by signal " + std::to_string(WTERMSIG(status)) + " (" +
               strsignal(WTERMSIG(status)) + ")";
    } else {
        const int code = WEXITSTATUS(status);
        text = code == 0 ? "ended" : "ended with status " + std::to_string(code);
        if (code == 127)
            text += " (not found)";
        else if (code == 126)
            text += " (cannot run)";
    }
    return unread ? text + " before reading the whole run" : text;
}

// The command has ended: printed when it read everything (and nothing was left to hand over)
// and ended with status 0.
int judge(bool handed_all, std::string& why) {
    int in_pipe = 0;
    if (ioctl(unread_fd, FIONREAD, &in_pipe) != 0)
        in_pipe = 0;
    const bool unread = !handed_all || in_pipe > 0;
    close_fd(input_fd);
    close_fd(unread_fd);
    const bool good = !unread && WIFEXITED(wait_status) && WEXITSTATUS(wait_status) == 0;
    if (!good)
        why = status_text(wait_status, unread);
    return good;
}

int spawn(const std::string& command, int stdin_fd, std::string& why) {
    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attr;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, stdin_fd, STDIN_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    posix_spawnattr_init(&attr);
    // The signals this program ignores get their default back there.
    sigset_t defaults, none;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    sigaddset(&defaults, SIGXFSZ);
    sigemptyset(&none);
    posix_spawnattr_setsigdefault(&attr, &defaults);
    posix_spawnattr_setsigmask(&attr, &none);
    posix_spawnattr_setpgroup(&attr, 0);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK |
                                        POSIX_SPAWN_SETPGROUP);
    char* argv[] = {const_cast<char*>("sh"), const_cast<char*>("-c"),
                    const_cast<char*>(command.c_str()), nullptr};
    const int err = posix_spawn(&pid, SHELL, &actions, &attr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attr);
    if (err != 0) {
        pid = -1;
        why = std::string("cannot start ") + SHELL + ": " + std::strerror(err);
        return 0;
    }
    group = pid;
    return 1;
}

} // namespace

void printer_stop_command() {
    const pid_t g = group;
    if (g > 0)
        kill(-g, SIGKILL);
}

uint8_t command_status(const std::string& command, std::string& why) {
    if (command.empty()) {
        why = "no command given";
        return PRINTER_ERROR;
    }
    if (access(SHELL, X_OK) != 0) {
        why = std::string("cannot run ") + SHELL + ": " + std::strerror(errno);
        return PRINTER_ERROR;
    }
    return 0;
}

int command_open_run(const std::string& command, std::string& why) {
    static const bool stopped_at_exit = std::atexit(printer_stop_command) == 0;
    (void)stopped_at_exit;
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) {
        why = std::strerror(errno);
        return 0;
    }
    if (!spawn(command, fds[0], why)) {
        close(fds[0]);
        close(fds[1]);
        return 0;
    }
    unread_fd = fds[0];
    input_fd = fds[1];
    fcntl(input_fd, F_SETFL, O_NONBLOCK);
    pid_fd = static_cast<int>(syscall(SYS_pidfd_open, pid, 0)); // -1 on a kernel without it
    return 1;
}

// A command that ends while bytes are still to be handed over has not read the whole run.
long command_write(const char* bytes, size_t count, std::string& why) {
    const ssize_t n = write(input_fd, bytes, count);
    if (n > 0)
        return n;
    if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) {
        why = std::strerror(errno);
        command_abandon(why);
        return -1;
    }
    if (!ended(false))
        return 0;
    judge(false, why);
    return -1;
}

int command_finish(std::string& why) {
    close_fd(input_fd); // the end of the run: the command reads to its end
    if (!ended(false))
        return -1;
    return judge(true, why);
}

PrinterWait command_wait() {
    PrinterWait wait{{{-1, 0, 0}, {-1, 0, 0}}, 0, pid_fd >= 0 ? -1 : TICK_MS};
    if (input_fd >= 0)
        wait.fds[wait.count++] = {input_fd, POLLOUT, 0};
    if (pid_fd >= 0)
        wait.fds[wait.count++] = {pid_fd, POLLIN, 0};
    return wait;
}

void command_abandon(std::string& why) {
    close_fd(input_fd);
    close_fd(unread_fd);
    if (pid < 0)
        return;
    kill(-pid, SIGTERM);
    kill(-pid, SIGCONT);
    if (!ended_within(STOP_GRACE_MS)) {
        kill(-pid, SIGKILL);
        ended(true);
    }
    why += "; the command was stopped";
}
