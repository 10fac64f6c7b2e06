// The end-to-end harness: forkpty starts korva (or, for comparison, another program), libvterm
// plays the terminal (xterm-256color), keys are encoded by libvterm exactly as the terminal would
// send them.
#include "tests/e2e/harness.h"

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <vterm.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <thread>

#include "window/colour_map.h"
#include "window/cp437.h"

#ifndef KORVA_BINARY
#error "KORVA_BINARY must name the korva program"
#endif

using Clock = std::chrono::steady_clock;

namespace {

// Encodes one code point as one to four UTF-8 bytes, chosen by range. Example: U+00E9 is below
// 0x800, so it gives 0xC0|3 = 0xC3 and 0x80|0x29 = 0xA9.
std::string utf8(char32_t c) {
    std::string s;
    if (c < 0x80) {
        s += static_cast<char>(c);
    } else if (c < 0x800) {
        s += static_cast<char>(0xC0 | (c >> 6));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        s += static_cast<char>(0xE0 | (c >> 12));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | (c >> 18));
        s += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    }
    return s;
}

// Returns -1 for the terminal's default colour, the palette index for an indexed colour, and -2
// for anything else. Only the default test depends on which side is asked for.
int palette_index(const VTermColor& c, bool foreground) {
    if (foreground ? VTERM_COLOR_IS_DEFAULT_FG(&c) : VTERM_COLOR_IS_DEFAULT_BG(&c))
        return -1;
    if (VTERM_COLOR_IS_INDEXED(&c))
        return c.indexed.idx;
    return -2; // a direct colour: not one KORVA sends
}

// Builds execvp's null-terminated argv. The pointers point into v's strings, so v must stay alive
// and unchanged while the result is used.
std::vector<char*> c_strings(std::vector<std::string>& v) {
    std::vector<char*> out;
    out.reserve(v.size() + 1);
    for (std::string& s : v)
        out.push_back(s.data());
    out.push_back(nullptr);
    return out;
}

// An empty binary means KORVA_BINARY. execvp searches PATH for a name without a slash. If exec
// fails, the forked copy ends with 127 through _exit, which skips exit handlers and the copied
// test state.
[[noreturn]] void exec_program(const std::string& binary, const std::vector<std::string>& args) {
    std::vector<std::string> argv{binary.empty() ? KORVA_BINARY : binary};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char*> cargv = c_strings(argv);
    execvp(cargv[0], cargv.data());
    _exit(127);
}

// libvterm 0.1.4 misplaces the character after a repeat (REP, CSI b) that ends next to the
// right margin, which a real xterm does not. The program therefore runs with its own copy of
// the xterm-256color description without the repeat capability: TERM stays xterm-256color and
// every other capability is the system's.
class TerminfoWithoutRepeat {
  public:
    // Writes the system's extended xterm-256color description, minus its rep entry, to dir/src and
    // compiles it into the directory with tic. Any failure leaves dir_ empty, which the Korva
    // constructor reports.
    TerminfoWithoutRepeat() {
        char dir_template[] = "/tmp/korva-terminfo-XXXXXX";
        if (!mkdtemp(dir_template))
            return;
        dir_ = dir_template;
        chmod(dir_.c_str(), 0755); // readable by a program run as another user
        std::string command = "infocmp -x xterm-256color | sed 's/rep=[^,]*, *//' > " + dir_ +
                              "/src && tic -x -o " + dir_ + " " + dir_ + "/src";
        // std::system returns nonzero when either half of the && chain fails.
        if (std::system(command.c_str()) != 0)
            dir_.clear();
    }
    ~TerminfoWithoutRepeat() {
        if (!dir_.empty())
            std::filesystem::remove_all(dir_);
    }
    const std::string& dir() const { return dir_; }

  private:
    std::string dir_;
};

// Function-local static: built once on first use, shared by every Korva, and removed at program
// exit by its destructor.
const std::string& terminfo_dir() {
    static TerminfoWithoutRepeat terminfo;
    return terminfo.dir();
}

// What a shell with job control does with a job: the program in a process group of its own, in
// the foreground of the terminal, and this process waiting for it (through its stops too) and
// ending with its status. The program's process number goes to report_fd.
[[noreturn]] void run_as_job(int report_fd, const std::string& binary,
                             const std::vector<std::string>& args) {
    const pid_t child = fork();
    if (child == 0) {
        // The child puts itself in a new group and takes the terminal's foreground. A background
        // group calling tcsetpgrp gets SIGTTOU, which would stop it, so the signal is ignored
        // around the call.
        setpgid(0, 0);
        signal(SIGTTOU, SIG_IGN); // a process group not yet in the foreground puts itself there
        tcsetpgrp(STDIN_FILENO, getpid());
        signal(SIGTTOU, SIG_DFL);
        close(report_fd);
        exec_program(binary, args);
    }
    // The parent also sets the group, so the group exists whichever process runs first.
    setpgid(child, child);
    // Sends the program's pid, so that signal() and the destructor reach the program rather than
    // this waiting process.
    if (write(report_fd, &child, sizeof child) != static_cast<ssize_t>(sizeof child))
        _exit(127);
    close(report_fd);
    // WUNTRACED also returns on stops. A stop matches neither exit nor signal, so the loop waits
    // again. The status is passed on the way a shell reports it: the exit code, or 128 plus the
    // signal number.
    for (;;) {
        int st = 0;
        if (waitpid(child, &st, WUNTRACED) < 0 && errno != EINTR)
            _exit(127);
        if (WIFEXITED(st))
            _exit(WEXITSTATUS(st));
        if (WIFSIGNALED(st))
            _exit(128 + WTERMSIG(st));
    }
}

// The modes a new terminal starts with (line editing, echo, signal keys): a shell's terminal.
termios fresh_terminal_modes() {
    // A throwaway pty is opened only to read its default modes. If openpty fails, all-zero modes
    // are returned.
    termios modes{};
    int master = -1, slave = -1;
    if (openpty(&master, &slave, nullptr, nullptr, nullptr) == 0) {
        tcgetattr(slave, &modes);
        close(master);
        close(slave);
    }
    return modes;
}

// Uses the shell's convention of 128 plus the signal number; any other status, such as a stop,
// gives -1.
int decode_status(int st) {
    if (WIFEXITED(st))
        return WEXITSTATUS(st);
    if (WIFSIGNALED(st))
        return 128 + WTERMSIG(st);
    return -1;
}

} // namespace

// Turns the cell's character back into a CP437 byte. It tries cp437_from_unicode first, then bytes
// 1 to 0x1F by comparing their cp437_to_unicode image, then 0x7F, and otherwise gives '?'.
uint8_t TermCell::cp437() const {
    if (ch == U' ')
        return ' ';
    int b = cp437_from_unicode(ch);
    if (b >= 0)
        return static_cast<uint8_t>(b);
    for (int i = 1; i < 0x20; ++i)
        if (cp437_to_unicode(static_cast<uint8_t>(i)) == ch)
            return static_cast<uint8_t>(i);
    return ch == cp437_to_unicode(0x7F) ? 0x7F : '?';
}

// Background goes in the high nibble and foreground in the low. Default or non-16 colours become 7
// on 0, and reverse swaps them. Example: default colours give 0x07, or 0x70 when reversed.
uint8_t TermCell::pc_attr() const {
    int f = fg < 0 ? 7 : fg < 16 ? ansi_to_pc_colour(fg) : 7;
    int b = bg < 0 ? 0 : bg < 16 ? ansi_to_pc_colour(bg) : 0;
    if (reverse)
        std::swap(f, b);
    return static_cast<uint8_t>((b << 4) | f);
}

// Static functions handed to libvterm as C callbacks. Their user pointer is the Korva, and they
// write its private state.
struct KorvaCallbacks {
    static int settermprop(VTermProp prop, VTermValue* val, void* user);
    static int bell(void* user);
    static void output(const char* s, size_t len, void* user); // bytes for the program
};

// Keeps cursor visibility, cursor shape and alternate-screen state for the accessors; other
// properties are ignored.
int KorvaCallbacks::settermprop(VTermProp prop, VTermValue* val, void* user) {
    auto* k = static_cast<Korva*>(user);
    switch (prop) {
    case VTERM_PROP_CURSORVISIBLE:
        k->cursor_visible_ = val->boolean;
        break;
    case VTERM_PROP_CURSORSHAPE:
        k->cursor_shape_ = val->number;
        break;
    case VTERM_PROP_ALTSCREEN:
        k->alt_screen_ = val->boolean;
        break;
    default:
        break;
    }
    return 1;
}

int KorvaCallbacks::bell(void* user) {
    ++static_cast<Korva*>(user)->bells_;
    return 1;
}

// Writes every byte to the pty master, retrying on EINTR and after short writes. Another failure
// or a zero write drops the rest, though bytes_sent_ has already counted the whole length.
void KorvaCallbacks::output(const char* s, size_t len, void* user) {
    auto* k = static_cast<Korva*>(user);
    k->bytes_sent_ += len;
    while (len > 0) {
        ssize_t n = write(k->master_, s, len);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        s += n;
        len -= static_cast<size_t>(n);
    }
}

Korva::Korva(const KorvaRun& run) : rows_(run.rows), cols_(run.cols) {
    vt_ = vterm_new(rows_, cols_);
    vterm_set_utf8(vt_, 1);
    screen_ = vterm_obtain_screen(vt_);
    // Positional initialiser: only settermprop and bell are set. It is static so the pointer stays
    // valid as long as libvterm holds it.
    static const VTermScreenCallbacks callbacks = {
        nullptr, nullptr, nullptr, KorvaCallbacks::settermprop, KorvaCallbacks::bell,
        nullptr, nullptr, nullptr};
    vterm_screen_set_callbacks(screen_, &callbacks, this);
    vterm_screen_enable_altscreen(screen_, 1);
    vterm_screen_reset(screen_, 1);

    const std::string& terminfo = terminfo_dir();
    if (terminfo.empty())
        ADD_FAILURE() << "could not prepare the terminal description";
    winsize ws{};
    ws.ws_row = static_cast<unsigned short>(rows_);
    ws.ws_col = static_cast<unsigned short>(cols_);
    // These modes go to forkpty and are kept for tty_modes_restored to compare against.
    initial_modes_ = fresh_terminal_modes();
    int job_pipe[2] = {-1, -1};
    // The pipe exists only for a job. If pipe fails, the test is marked failed but the start goes
    // on.
    if (run.as_job && pipe(job_pipe) != 0)
        ADD_FAILURE() << "pipe failed: " << std::strerror(errno);
    pid_ = forkpty(&master_, nullptr, &initial_modes_, &ws);
    if (pid_ < 0) {
        ADD_FAILURE() << "forkpty failed: " << std::strerror(errno);
        return;
    }
    // In the child, the environment, directory, file-size limit and user are set before exec, and
    // any failure exits with 126. A setting without '=' sets a variable named by the whole entry
    // to the whole entry, since npos + 1 wraps to 0.
    if (pid_ == 0) {
        setenv("TERM", "xterm-256color", 1);
        setenv("TERMINFO", terminfo.c_str(), 1);
        setenv("LC_ALL", "C.UTF-8", 1);
        unsetenv("LINES");
        unsetenv("COLUMNS");
        for (const std::string& e : run.settings) {
            size_t eq = e.find('=');
            setenv(e.substr(0, eq).c_str(), e.substr(eq + 1).c_str(), 1);
        }
        if (!run.directory.empty() && chdir(run.directory.c_str()) != 0)
            _exit(126);
        const rlimit size_limit{run.file_size_limit, run.file_size_limit};
        if (run.file_size_limit != RLIM_INFINITY && setrlimit(RLIMIT_FSIZE, &size_limit) != 0)
            _exit(126);
        // Groups and gid are changed before the uid, while the process still has the right to
        // change them.
        if (run.uid != 0 &&
            (setgroups(0, nullptr) != 0 || setgid(run.gid) != 0 || setuid(run.uid) != 0))
            _exit(126);
        if (run.as_job) {
            close(job_pipe[0]);
            run_as_job(job_pipe[1], run.binary, run.arguments);
        }
        exec_program(run.binary, run.arguments);
    }
    // Without a job, the forked child is the program itself. With a job, the program's pid arrives
    // over the pipe from run_as_job.
    program_pid_ = pid_;
    if (run.as_job) {
        close(job_pipe[1]);
        if (read(job_pipe[0], &program_pid_, sizeof program_pid_) !=
            static_cast<ssize_t>(sizeof program_pid_))
            ADD_FAILURE() << "the job's process number did not come";
        close(job_pipe[0]);
    }
    started_at_ = last_output_at_ = Clock::now();
    // Keeps programs forked later from inheriting this master.
    fcntl(master_, F_SETFD, FD_CLOEXEC);
    // The output callback is set last, once master_ is valid, so encoded keys go to the pty.
    vterm_output_set_callback(vt_, KorvaCallbacks::output, this);
}

// Kills the program and the job waiter (the same pid when not a job), then reaps the direct child.
Korva::~Korva() {
    if (pid_ > 0 && !exited_) {
        kill(program_pid_, SIGKILL);
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    if (master_ >= 0)
        close(master_);
    if (vt_)
        vterm_free(vt_);
}

// Waits up to wait_ms for one read of at most 8192 bytes, keeps the bytes and feeds them to the
// emulator. It returns true only when bytes came; after end of file it only tries to reap.
bool Korva::pump(int wait_ms) {
    if (eof_) {
        reap(wait_ms);
        return false;
    }
    pollfd pfd{master_, POLLIN, 0};
    int n = poll(&pfd, 1, wait_ms);
    if (n <= 0)
        return false;
    char buf[8192];
    ssize_t got = read(master_, buf, sizeof buf);
    if (got <= 0) {
        if (got < 0 && errno == EINTR)
            return false;
        eof_ = true; // EIO: the program and every copy of the terminal are gone
        reap(wait_ms);
        return false;
    }
    received_.append(buf, static_cast<size_t>(got));
    last_output_at_ = Clock::now();
    vterm_input_write(vt_, buf, static_cast<size_t>(got));
    return true;
}

// Reads the slave's modes through the master and compares flags and control characters with the
// starting modes; line speeds are not compared.
bool Korva::tty_modes_restored() const {
    termios now{};
    if (tcgetattr(master_, &now) != 0)
        return false;
    return now.c_iflag == initial_modes_.c_iflag && now.c_oflag == initial_modes_.c_oflag &&
           now.c_cflag == initial_modes_.c_cflag && now.c_lflag == initial_modes_.c_lflag &&
           std::memcmp(now.c_cc, initial_modes_.c_cc, sizeof now.c_cc) == 0;
}

// Returns 0 when the clock cannot be obtained or read.
double Korva::cpu_seconds() const {
    // The process's CPU clock counts in nanoseconds, where /proc/PID/stat counts in ticks.
    clockid_t clock;
    timespec t{};
    if (clock_getcpuclockid(program_pid_, &clock) != 0 || clock_gettime(clock, &t) != 0)
        return 0;
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Reads the rchar line of /proc/PID/io, or returns -1 when the file or line is missing.
long long Korva::bytes_read() const {
    std::ifstream in("/proc/" + std::to_string(program_pid_) + "/io");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("rchar:", 0) == 0)
            return std::stoll(line.substr(6));
    return -1;
}

// VmHWM is the peak resident size in kB; 0 when it is not found.
long Korva::peak_rss_kb() const {
    std::ifstream in("/proc/" + std::to_string(program_pid_) + "/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stol(line.substr(6));
    return 0;
}

// Polls waitpid without blocking every 5 ms until the child ends or wait_ms passes; with 0 it
// checks once. Only pid_, the direct child, is reaped.
void Korva::reap(int wait_ms) {
    if (exited_ || pid_ <= 0)
        return;
    Clock::time_point end = Clock::now() + std::chrono::milliseconds(wait_ms);
    for (;;) {
        int st = 0;
        pid_t r = waitpid(pid_, &st, WNOHANG);
        if (r == pid_) {
            exited_ = true;
            status_ = decode_status(st);
            return;
        }
        if (Clock::now() >= end)
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

// Checks the condition, then pumps output for up to check_ms, until the member timeout runs out.
// After an exit the condition is checked once more, since the last pump may have completed the
// screen. Either failure adds a screen dump.
bool Korva::wait_until(const std::function<bool()>& condition, std::string_view what,
                       int check_ms) {
    Clock::time_point end = Clock::now() + timeout;
    while (!condition()) {
        if (Clock::now() >= end) {
            ADD_FAILURE() << "timed out waiting for " << what << "\n" << dump();
            return false;
        }
        if (exited_ && !condition()) {
            ADD_FAILURE() << "korva ended (status " << status_ << ") while waiting for " << what
                          << "\n"
                          << dump();
            return false;
        }
        pump(check_ms);
    }
    return true;
}

bool Korva::wait_text(std::string_view text) {
    return wait_until([&] { return contains(text); }, "the text \"" + std::string(text) + "\"");
}

bool Korva::wait_text_gone(std::string_view text) {
    return wait_until([&] { return !contains(text); },
                      "the text \"" + std::string(text) + "\" to go");
}

bool Korva::wait_cursor(int col, int row) {
    return wait_until([&] { return cursor_col() == col && cursor_row() == row; },
                      "the cursor at column " + std::to_string(col) + ", row " +
                          std::to_string(row));
}

void press(Korva& k, std::string_view name, int times) {
    for (int i = 0; i < times; ++i)
        k.key(name);
}

// The terminal counts as handed back when its modes are restored, the main screen shows, and the
// cursor is visible in shape 1.
void expect_terminal_given_back(const Korva& k) {
    EXPECT_TRUE(k.tty_modes_restored());
    EXPECT_FALSE(k.alt_screen());
    EXPECT_TRUE(k.cursor_visible());
    EXPECT_EQ(k.cursor_shape(), 1); // the terminal's own block
}

// Waits for the welcome box, dismisses it with Enter, then waits for the first screen's title.
bool Korva::past_welcome() {
    if (!wait_text("<< PRESS ANY KEY TO CONTINUE >>"))
        return false;
    key("Enter");
    return wait_text("1991 KORVA  1040");
}

// Keeps pumping while output arrives within 200 ms. Output that never stops fails after the
// timeout.
void Korva::wait_settled() {
    // Settled: nothing more came for a while after the last output.
    constexpr int quiet_ms = 200;
    Clock::time_point end = Clock::now() + timeout;
    while (pump(quiet_ms)) {
        if (Clock::now() >= end) {
            ADD_FAILURE() << "the screen did not settle\n" << dump();
            return;
        }
    }
}

// Pumps and reaps until the program has ended; once end of file is seen, pump reaps by itself.
// Remaining output is then drained until end of file or a 20 ms gap, so the last screen is
// complete.
int Korva::wait_exit() {
    Clock::time_point end = Clock::now() + timeout;
    while (!exited_) {
        if (Clock::now() >= end) {
            ADD_FAILURE() << "korva did not end\n" << dump();
            return -1;
        }
        pump(50);
        if (!eof_)
            reap(0);
    }
    while (!eof_ && pump(20)) {
    }
    return status_;
}

// Pumps output until 100 ms have passed since the last lone Esc.
void Korva::pace_after_escape() {
    // A byte right behind a lone Esc would make it the start of a key sequence.
    constexpr auto gap = std::chrono::milliseconds(100);
    while (Clock::now() < escape_sent_ + gap)
        pump(10);
}

// The time is recorded only when the bytes end in Esc; an Esc inside them is already followed by
// its own bytes.
void Korva::send_bytes(std::string_view bytes) {
    pace_after_escape();
    KorvaCallbacks::output(bytes.data(), bytes.size(), this);
    if (!bytes.empty() && bytes.back() == '\x1b')
        escape_sent_ = Clock::now();
}

void Korva::send_unpaced(std::string_view bytes) {
    KorvaCallbacks::output(bytes.data(), bytes.size(), this);
}

// Writes chunks of up to 1024 bytes whenever the pty takes them, and reads output meanwhile so the
// program is not blocked by unread screen output. It gives up after four timeouts or when the
// program ends, and blocking mode is restored afterwards.
void Korva::paste(std::string_view bytes) {
    pace_after_escape();
    const int flags = fcntl(master_, F_GETFL);
    fcntl(master_, F_SETFL, flags | O_NONBLOCK); // a full terminal input queue must not block
    Clock::time_point end = Clock::now() + 4 * timeout;
    while (!bytes.empty() && !exited_) {
        pollfd pfd{master_, POLLIN | POLLOUT, 0};
        if (poll(&pfd, 1, 50) > 0 && (pfd.revents & POLLOUT)) {
            const ssize_t n = write(master_, bytes.data(), std::min<size_t>(bytes.size(), 1024));
            if (n > 0)
                bytes.remove_prefix(static_cast<size_t>(n));
        }
        // On a poll timeout revents stays 0, so this pumps only when output is waiting.
        if (pfd.revents & POLLIN)
            pump(0);
        if (Clock::now() >= end) {
            ADD_FAILURE() << "the program stopped taking the paste\n" << dump();
            break;
        }
    }
    fcntl(master_, F_SETFL, flags);
}

// Named keys are encoded by libvterm and reach the pty through the output callback. "F" with a
// first digit 1 to 9 reads every digit that follows, so "F12" is function key 12, while "F0" is
// unknown.
void Korva::key(std::string_view name) {
    static const std::map<std::string_view, VTermKey> keys = {
        {"Enter", VTERM_KEY_ENTER}, {"Tab", VTERM_KEY_TAB},      {"Backspace", VTERM_KEY_BACKSPACE},
        {"Esc", VTERM_KEY_ESCAPE},  {"Up", VTERM_KEY_UP},        {"Down", VTERM_KEY_DOWN},
        {"Left", VTERM_KEY_LEFT},   {"Right", VTERM_KEY_RIGHT},  {"Ins", VTERM_KEY_INS},
        {"Del", VTERM_KEY_DEL},     {"Home", VTERM_KEY_HOME},    {"End", VTERM_KEY_END},
        {"PgUp", VTERM_KEY_PAGEUP}, {"PgDn", VTERM_KEY_PAGEDOWN}};
    pace_after_escape();
    if (name == "CtrlC") {
        vterm_keyboard_unichar(vt_, 'c', VTERM_MOD_CTRL);
    } else if (name.size() >= 2 && name[0] == 'F' && name[1] >= '1' && name[1] <= '9') {
        int n = std::atoi(std::string(name.substr(1)).c_str());
        vterm_keyboard_key(vt_, static_cast<VTermKey>(VTERM_KEY_FUNCTION(n)), VTERM_MOD_NONE);
    } else if (auto it = keys.find(name); it != keys.end()) {
        vterm_keyboard_key(vt_, it->second, VTERM_MOD_NONE);
        if (it->second == VTERM_KEY_ESCAPE)
            escape_sent_ = Clock::now();
    } else {
        ADD_FAILURE() << "unknown key name " << name;
    }
}

// Text goes out as raw bytes after pacing, and does not record an Esc time.
void Korva::type(std::string_view text) {
    pace_after_escape();
    KorvaCallbacks::output(text.data(), text.size(), this);
}

// Takes 1-based column and row and converts them to libvterm's 0-based position. An empty cell
// reads as a blank.
TermCell Korva::cell(int col, int row) const {
    VTermScreenCell c{};
    vterm_screen_get_cell(screen_, VTermPos{row - 1, col - 1}, &c);
    char32_t ch = c.chars[0] ? c.chars[0] : U' ';
    return {ch,
            palette_index(c.fg, true),
            palette_index(c.bg, false),
            c.attrs.bold != 0,
            c.attrs.reverse != 0,
            c.attrs.underline != 0};
}

// Stops at the right edge, so the result may cover fewer than n cells. Its byte length can exceed
// n, because each character is UTF-8 encoded.
std::string Korva::text(int col, int row, int n) const {
    std::string s;
    for (int i = 0; i < n && col + i <= cols_; ++i)
        s += utf8(cell(col + i, row).ch);
    return s;
}

std::string Korva::cp437_text(int col, int row, int n) const {
    std::string s;
    for (int i = 0; i < n && col + i <= cols_; ++i)
        s += static_cast<char>(cell(col + i, row).cp437());
    return s;
}

std::string Korva::row_text(int row) const {
    return text(1, row, cols_);
}

// Matches within one row only; a needle that wraps across rows is not found.
bool Korva::contains(std::string_view needle) const {
    for (int r = 1; r <= rows_; ++r)
        if (row_text(r).find(needle) != std::string::npos)
            return true;
    return false;
}

int Korva::cursor_col() const {
    VTermPos pos;
    vterm_state_get_cursorpos(vterm_obtain_state(vt_), &pos);
    return pos.col + 1;
}

int Korva::cursor_row() const {
    VTermPos pos;
    vterm_state_get_cursorpos(vterm_obtain_state(vt_), &pos);
    return pos.row + 1;
}

// Rows are numbered and padded to two characters, and bars mark the row ends so trailing blanks
// show.
std::string Korva::dump() const {
    std::string s = "screen (" + std::to_string(cols_) + "x" + std::to_string(rows_) +
                    "), cursor at " + std::to_string(cursor_col()) + "," +
                    std::to_string(cursor_row()) + (cursor_visible_ ? "" : " (hidden)") + ":\n";
    for (int r = 1; r <= rows_; ++r) {
        s += (r < 10 ? " " : "") + std::to_string(r) + "|" + row_text(r) + "|\n";
    }
    return s;
}

// The emulator is resized first, then the kernel's window size is set.
void Korva::resize(int rows, int cols) {
    rows_ = rows;
    cols_ = cols;
    vterm_set_size(vt_, rows, cols);
    winsize ws{};
    ws.ws_row = static_cast<unsigned short>(rows);
    ws.ws_col = static_cast<unsigned short>(cols);
    ioctl(master_, TIOCSWINSZ, &ws); // the kernel sends SIGWINCH to the program
}

// Reaches the program itself even when it runs as a job.
void Korva::signal(int sig) {
    if (program_pid_ > 0)
        kill(program_pid_, sig);
}

// Runs korva with stdin from /dev/null and stdout and stderr into pipes, in a new session. If a
// pipe cannot be made, it returns status -1 with empty texts.
PlainRun run_without_terminal(const std::vector<std::string>& args) {
    int out[2], err[2];
    if (pipe(out) != 0 || pipe(err) != 0)
        return {-1, "", ""};
    pid_t pid = fork();
    if (pid == 0) {
        int null = open("/dev/null", O_RDONLY);
        dup2(null, 0);
        dup2(out[1], 1);
        dup2(err[1], 2);
        for (int fd : {out[0], out[1], err[0], err[1], null})
            close(fd);
        setsid(); // no controlling terminal at all
        exec_program("", args);
    }
    close(out[1]);
    close(err[1]);
    PlainRun r{-1, "", ""};
    // stdout is read to its end before stderr.
    for (auto [fd, text] : {std::pair{out[0], &r.out}, std::pair{err[0], &r.err}}) {
        char buf[4096];
        ssize_t n;
        while ((n = read(fd, buf, sizeof buf)) > 0)
            text->append(buf, static_cast<size_t>(n));
        close(fd);
    }
    int st = 0;
    waitpid(pid, &st, 0);
    r.status = decode_status(st);
    return r;
}
