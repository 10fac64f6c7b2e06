// Signals while KORVA holds the terminal. Every signal whose default action ends the program
// (SIGTERM, SIGHUP, SIGINT, SIGQUIT, SIGUSR1, SIGALRM, the real-time signals and the rest, and a
// crash: SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT) first gives the terminal back: the shell's tty
// modes and a prepared byte sequence (attributes off, cursor shown in its own shape, the
// alternate screen left), then runs the fatal-signal hook (which ends a print command); only
// async-signal-safe calls are made. SIGINT then ends with status 130, as Ctrl-C does, the others
// die of their signal as they would have. SIGPIPE and SIGXFSZ are ignored: the write that meets
// them fails and is reported. A resize only wakes the key wait. The suspend signal (SIGTSTP) is
// KORVA's own, so that the terminal library installs no handler of its own: while KORVA holds
// the terminal it wakes the key wait, which gives the terminal back, stops, and takes it again
// when continued; once the terminal has been given back it does nothing.
//
// With an ending hook (a return file to save), SIGTERM and SIGHUP only wake the key wait, which
// runs the hook in the program's normal flow and then ends the program by the signal. Should the
// program not come back to the key wait within a few seconds, or a second such signal arrive, it
// ends at once as without the hook.
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <initializer_list>

#include "window/terminal_internal.h"

namespace {

termios shell_modes;
bool have_shell_modes;
char restore_bytes[512];
size_t restore_length;
volatile sig_atomic_t armed;
pid_t armed_by; // a child forked for printing leaves the terminal alone
int wake_pipe[2] = {-1, -1};
void (*ending_hook)() = nullptr;
void (*fatal_hook)() = nullptr;
volatile sig_atomic_t ending_signal = 0; // SIGTERM or SIGHUP waiting for the hook
volatile sig_atomic_t suspend_asked = 0;
constexpr unsigned ENDING_GRACE_SECONDS = 5;

void wake() {
    int saved = errno;
    char b = 1;
    if (write(wake_pipe[1], &b, 1) < 0) {
        // the pipe is full: a wake-up is already waiting
    }
    errno = saved;
}

void emergency_restore() {
    if (!armed || getpid() != armed_by)
        return;
    armed = 0;
    if (have_shell_modes)
        tcsetattr(STDIN_FILENO, TCSANOW, &shell_modes);
    size_t done = 0;
    while (done < restore_length) {
        ssize_t n = write(STDOUT_FILENO, restore_bytes + done, restore_length - done);
        if (n <= 0)
            break;
        done += static_cast<size_t>(n);
    }
}

void before_dying() {
    emergency_restore();
    if (fatal_hook != nullptr)
        fatal_hook();
}

void die_of(int sig) {
    before_dying();
    signal(sig, SIG_DFL);
    raise(sig);
}

void on_stop_signal(int sig) {
    if ((sig == SIGTERM || sig == SIGHUP) && ending_hook != nullptr && ending_signal == 0) {
        ending_signal = sig;
        alarm(ENDING_GRACE_SECONDS);
        wake();
        return;
    }
    if (sig == SIGINT) {
        before_dying();
        _exit(130);
    }
    die_of(sig);
}

// The grace for the ending hook is over; any other SIGALRM ends the program as it would have.
void on_grace_over(int) {
    die_of(ending_signal != 0 ? ending_signal : SIGALRM);
}

void on_resize(int) {
    wake();
}

void on_suspend(int) {
    if (armed && getpid() == armed_by) {
        suspend_asked = 1;
        wake();
    }
}

void handle(int sig, void (*handler)(int)) {
    struct sigaction sa {};
    sa.sa_handler = handler;
    sigemptyset(&sa.sa_mask);
    sigaction(sig, &sa, nullptr);
}

} // namespace

void terminal_save_shell_modes() {
    have_shell_modes = tcgetattr(STDIN_FILENO, &shell_modes) == 0;
}

void terminal_signals_install() {
    if (wake_pipe[0] < 0 && pipe(wake_pipe) == 0)
        for (int fd : wake_pipe) {
            fcntl(fd, F_SETFL, O_NONBLOCK);
            fcntl(fd, F_SETFD, FD_CLOEXEC);
        }
    for (int sig :
         {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGUSR1, SIGUSR2, SIGXCPU, SIGVTALRM, SIGPROF, SIGIO,
          SIGPWR, SIGSTKFLT, SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTRAP, SIGSYS})
        handle(sig, on_stop_signal);
    for (int sig = SIGRTMIN; sig <= SIGRTMAX; ++sig)
        handle(sig, on_stop_signal);
    handle(SIGALRM, on_grace_over);
    handle(SIGPIPE, SIG_IGN);
    handle(SIGXFSZ, SIG_IGN);
    handle(SIGWINCH, on_resize);
    handle(SIGTSTP, on_suspend);
}

void terminal_on_ending(void (*hook)()) {
    ending_hook = hook;
}

void terminal_on_fatal_signal(void (*hook)()) {
    fatal_hook = hook;
}

void terminal_end_if_asked() {
    const int sig = ending_signal;
    if (sig == 0)
        return;
    terminal_run_ending_hook();
    die_of(sig);
}

// Stops the program as the suspend signal would have, the terminal given back meanwhile.
void terminal_suspend_if_asked() {
    if (!suspend_asked)
        return;
    suspend_asked = 0;
    terminal_suspend();
    signal(SIGTSTP, SIG_DFL);
    raise(SIGTSTP); // stopped here until continued
    handle(SIGTSTP, on_suspend);
}

void terminal_run_ending_hook() {
    if (ending_hook != nullptr)
        ending_hook();
}

void terminal_arm_restore(const char* sequence) {
    restore_length = std::min(std::strlen(sequence), sizeof restore_bytes);
    std::memcpy(restore_bytes, sequence, restore_length);
    armed_by = getpid();
    armed = 1;
}

void terminal_disarm_restore() {
    armed = 0;
}

int terminal_wake_fd() {
    return wake_pipe[0];
}

void terminal_drain_wake() {
    char buf[64];
    while (read(wake_pipe[0], buf, sizeof buf) > 0) {
    }
}
