// Running korva without a terminal (see korva_process.h): its three standard streams are pipes,
// served together with poll so that neither side waits on a full pipe.
#include "tests/batch/korva_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

KorvaProcess run_korva(const std::vector<std::string>& args, const std::string& input) {
    // O_CLOEXEC closes every pipe end in the child at execv. The copies that dup2 makes on 0, 1
    // and 2 do not carry that flag, so only those survive into korva.
    int in[2], out[2], err[2];
    if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0 || pipe2(err, O_CLOEXEC) != 0)
        return {-1, "", "pipe failed"};
    signal(SIGPIPE, SIG_IGN); // korva may stop reading early: the write fails instead
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(in[0], 0);
        dup2(out[1], 1);
        dup2(err[1], 2);
        setsid(); // no controlling terminal
        std::vector<char*> argv{const_cast<char*>(KORVA_BINARY)};
        for (const std::string& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(KORVA_BINARY, argv.data());
        // Reached only if execv fails; _exit leaves the copy of the test process without running
        // its exit handlers.
        _exit(127);
    }
    // The parent keeps just its own ends, so reading stdout and stderr reaches end of file once
    // korva and its children close theirs.
    close(in[0]);
    close(out[1]);
    close(err[1]);
    KorvaProcess r{-1, "", ""};
    std::size_t written = 0;
    int to_child = in[1];
    fcntl(to_child, F_SETFL, O_NONBLOCK); // a write takes what fits, never waits for korva
    // With no input, standard input is closed at once, so korva reads end of file straight away.
    if (input.empty()) {
        close(to_child);
        to_child = -1;
    }
    int from_out = out[0], from_err = err[0];
    // Runs until both outputs reach end of file. A closed descriptor is kept as -1, and poll
    // ignores entries with a negative descriptor.
    while (from_out >= 0 || from_err >= 0) {
        pollfd fds[3] = {{to_child, POLLOUT, 0}, {from_out, POLLIN, 0}, {from_err, POLLIN, 0}};
        if (poll(fds, 3, -1) < 0) {
            if (errno == EINTR)
                continue;
            break;
        }
        // An error or hang-up also leads to a write, so its failure (EPIPE, since SIGPIPE is
        // ignored) closes the pipe instead of polling it again.
        if (to_child >= 0 && (fds[0].revents & (POLLOUT | POLLERR | POLLHUP))) {
            const ssize_t n = write(to_child, input.data() + written, input.size() - written);
            if (n > 0)
                written += static_cast<std::size_t>(n);
            // EAGAIN only means the pipe is full, and the rest is written on a later round.
            if ((n < 0 && errno != EAGAIN) || written == input.size()) {
                close(to_child);
                to_child = -1;
            }
        }
        struct Output {
            int index;
            int* fd;
            std::string* text;
        };
        for (const Output& o : {Output{1, &from_out, &r.out}, Output{2, &from_err, &r.err}}) {
            if (*o.fd < 0 || !(fds[o.index].revents & (POLLIN | POLLHUP | POLLERR)))
                continue;
            char buffer[65536];
            const ssize_t n = read(*o.fd, buffer, sizeof buffer);
            // A read of 0 (end of file) or an error closes that output.
            if (n > 0) {
                o.text->append(buffer, static_cast<std::size_t>(n));
            } else {
                close(*o.fd);
                *o.fd = -1;
            }
        }
    }
    // Korva may close its outputs without reading all its input; the pipe is closed before
    // waitpid.
    if (to_child >= 0)
        close(to_child);
    int status = 0;
    waitpid(pid, &status, 0);
    // Example: a run killed by signal 9 gives status 137.
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return r;
}
