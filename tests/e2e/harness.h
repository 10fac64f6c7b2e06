// The end-to-end harness: the real korva binary in a pseudo-terminal, driven by keys as the
// terminal sends them and read back as the terminal shows it (through libvterm).
//
//   Korva k;                                   // TERM=xterm-256color, 80x25, UTF-8 locale
//   k.wait_text("<< PRESS ANY KEY TO CONTINUE >>");
//   k.key("F1");                               // Enter, Esc, Up, PgDn, Ins, Del, Backspace, ...
//   k.type("30000");
//   k.wait_settled();
//   EXPECT_EQ(k.cell(1, 1).cp437(), 0xDA);     // 1-based column, row
//   EXPECT_EQ(k.cell(1, 1).pc_attr(), 0x07);
//   EXPECT_EQ(k.wait_exit(), 0);
//
// Every wait has a generous overall limit; when it runs out the test fails with a dump of the
// screen. Waits look for a condition, never for a fixed time.
#pragma once

#include <sys/resource.h>
#include <sys/types.h>
#include <termios.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct VTerm;
struct VTermScreen;

// One cell as the terminal shows it.
struct TermCell {
    char32_t ch; // the glyph, as Unicode (a blank cell is a space)
    int fg;      // palette index 0..255, or -1 for the terminal's default
    int bg;
    bool bold;
    bool reverse;
    bool underline;

    uint8_t cp437() const;   // the code page 437 byte of the glyph, '?' when there is none
    uint8_t pc_attr() const; // the PC attribute these colours stand for (default: 0x07)
};

// How to start korva: Korva k(KorvaRun().args({"R:30"}).size(30, 80).env("LC_ALL=C"));
// The benchmark runs another program in the same terminal for comparison:
// KorvaRun().program("dialog").args({"--form", ...}).
struct KorvaRun {
    std::string binary;                 // the program; empty: korva (a name without / is looked
                                        // up on the PATH)
    std::vector<std::string> arguments; // after the program name
    int rows = 25;
    int cols = 80;
    std::string directory;             // working directory; empty: the test's own
    std::vector<std::string> settings; // NAME=value, on top of TERM and a UTF-8 locale
    uid_t uid = 0, gid = 0;            // run as this user (the harness running as root); 0: as is
    rlim_t file_size_limit = RLIM_INFINITY; // RLIMIT_FSIZE, in bytes
    bool as_job = false; // started as a shell starts a job: a process group of its own, which
                         // the suspend signal can stop

    KorvaRun& program(std::string path) {
        binary = std::move(path);
        return *this;
    }
    KorvaRun& args(std::vector<std::string> a) {
        arguments = std::move(a);
        return *this;
    }
    KorvaRun& size(int r, int c) {
        rows = r;
        cols = c;
        return *this;
    }
    KorvaRun& dir(std::string d) {
        directory = std::move(d);
        return *this;
    }
    KorvaRun& env(std::string setting) {
        settings.push_back(std::move(setting));
        return *this;
    }
    KorvaRun& user(uid_t u, gid_t g) {
        uid = u;
        gid = g;
        return *this;
    }
    KorvaRun& size_limit(rlim_t bytes) {
        file_size_limit = bytes;
        return *this;
    }
    KorvaRun& job() {
        as_job = true;
        return *this;
    }
};

class Korva {
  public:
    explicit Korva(const KorvaRun& run = {});
    ~Korva();
    Korva(const Korva&) = delete;
    Korva& operator=(const Korva&) = delete;

    // Input. Named keys: F1..F10, Enter, Esc, Tab, Backspace, Up, Down, Left, Right, Home, End,
    // PgUp, PgDn, Ins, Del, CtrlC. type() sends text as typed characters (UTF-8).
    void key(std::string_view name);
    void type(std::string_view text);
    void send_bytes(std::string_view bytes); // raw bytes, as a terminal might send them
    // Raw bytes at once, even right behind a lone Esc (which they then continue).
    void send_unpaced(std::string_view bytes);
    // A paste: bytes as fast as the program takes them, its output read meanwhile so that
    // neither side waits for the other however much either writes.
    void paste(std::string_view bytes);

    // Waiting. All return true on success and record a test failure (with the screen) if not.
    bool wait_text(std::string_view text); // UTF-8, anywhere on the screen
    bool wait_text_gone(std::string_view text);
    // check_ms: how long to wait for output before the condition is looked at again.
    bool wait_until(const std::function<bool()>& condition, std::string_view what,
                    int check_ms = 50);
    bool wait_cursor(int col, int row);
    void wait_settled(); // no output for a short while
    bool past_welcome(); // closes the welcome box with Enter and waits for Form 1040 screen 0
    int wait_exit();     // the exit status (128 + signal when killed by one), -1 on timeout

    // The screen. Positions are 1-based (column, row).
    TermCell cell(int col, int row) const;
    std::string text(int col, int row, int n) const; // UTF-8
    std::string cp437_text(int col, int row, int n) const;
    std::string row_text(int row) const; // UTF-8, whole row
    bool contains(std::string_view needle) const;
    int cursor_col() const;
    int cursor_row() const;
    int rows() const { return rows_; }
    int cols() const { return cols_; }
    bool cursor_visible() const { return cursor_visible_; }
    int cursor_shape() const { return cursor_shape_; } // 1 block, 2 underline, 3 bar
    bool alt_screen() const { return alt_screen_; }
    // Whether the terminal's modes (line editing, echo, signals, ...) are those it had before the
    // program started, as a shell expects to find them.
    bool tty_modes_restored() const;
    int bells() const { return bells_; }
    std::size_t bytes_received() const { return received_.size(); } // all it wrote so far
    const std::string& received() const { return received_; }       // those bytes, as they came
    std::size_t bytes_sent() const { return bytes_sent_; } // all the terminal sent the program
    // All the program has read so far, from the terminal or elsewhere (-1 when unknown).
    long long bytes_read() const;
    double cpu_seconds() const; // the program's user + system CPU time so far (while it runs)
    long peak_rss_kb() const;   // the program's peak resident set so far (while it runs)
    // When the program was started, and when the last of its output arrived.
    std::chrono::steady_clock::time_point started_at() const { return started_at_; }
    std::chrono::steady_clock::time_point last_output_at() const { return last_output_at_; }
    bool exited() const { return exited_; }
    std::string dump() const;

    void resize(int rows, int cols);
    void signal(int sig);
    pid_t pid() const { return program_pid_; }

    static constexpr std::chrono::milliseconds timeout{15000};

  private:
    bool pump(int wait_ms); // reads what the program wrote; false when nothing came
    void reap(int wait_ms);
    void pace_after_escape();

    termios initial_modes_{};
    VTerm* vt_ = nullptr;
    VTermScreen* screen_ = nullptr;
    int master_ = -1;
    pid_t pid_ = -1;         // the child: the program, or the stand-in shell of a job
    pid_t program_pid_ = -1; // the program
    int rows_, cols_;
    bool eof_ = false;
    bool exited_ = false;
    int status_ = -1;
    bool cursor_visible_ = true;
    int cursor_shape_ = 1;
    bool alt_screen_ = false;
    int bells_ = 0;
    std::string received_;
    std::size_t bytes_sent_ = 0;
    std::chrono::steady_clock::time_point escape_sent_{};
    std::chrono::steady_clock::time_point started_at_{};
    std::chrono::steady_clock::time_point last_output_at_{};

    friend struct KorvaCallbacks;
};

// The named key, times times over.
void press(Korva& k, std::string_view name, int times);

// After the program has ended, the shell gets its terminal back: its modes, the normal screen,
// and the terminal's own cursor, visible.
void expect_terminal_given_back(const Korva& k);

// Runs korva without a terminal (standard input /dev/null, output to pipes) and gives what it
// wrote and its exit status.
struct PlainRun {
    int status;
    std::string out;
    std::string err;
};
PlainRun run_without_terminal(const std::vector<std::string>& args);
