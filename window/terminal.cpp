// The terminal backend of the console: ncursesw shows text memory (each cell's code page 437
// glyph in its PC attribute's colours) and the cursor whenever the program is about to wait for
// a key. Only the cells that changed since the last time are handed to ncurses, which sends the
// terminal only what differs from what it shows; every cell is handed over again at the start,
// after a resize and after the size notice. The cursor shape uses the terminal's cursor style
// capability (Ss/Se, DECSCUSR), which also puts the terminal's own shape back at the end.
#include "window/terminal.h"

#include <langinfo.h>
#include <ncursesw/curses.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "window/colour_map.h"
#include "window/console.h"
#include "window/cp437.h"
#include "window/size_notice.h"
#include "window/terminal_internal.h"

namespace {

bool active;             // ncurses holds the terminal
pid_t owner;             // the process that holds it (not a child forked for printing)
bool unicode;            // the locale can show Unicode glyphs
int colours;             // colours the terminal shows; 0 without colour
const char* style_set;   // Ss: set the cursor style, or null
const char* style_reset; // Se: the terminal's own style
int shown_shape = -1;    // style last sent: 1 underline, 2 block
int shown_visibility = -1;
short pairs[16][16];
short next_pair = 1;

// How a PC attribute is handed to ncurses, worked out on the attribute's first use (so that
// colour pairs are made only for the colours the program shows).
struct CellStyle {
    bool known;
    attr_t attr;
    short pair;
};
CellStyle cell_styles[256];

// The colours ncurses blanks and clears with (its background): white on black, the PC's normal
// attribute.
attr_t blank_colours;

// Text memory as it was last handed to ncurses; empty when every cell must be handed over.
std::vector<uint8_t> shown;

enum { SHAPE_UNDERLINE = 1, SHAPE_BLOCK = 2 };

const char* capability(const char* name) {
    char* s = tigetstr(name);
    return s == nullptr || s == reinterpret_cast<char*>(-1) ? nullptr : s;
}

// A capability without its padding marks ($<5>), ready to be written as it is.
std::string unpadded(const char* cap) {
    std::string out;
    for (const char* p = cap; p && *p; ++p) {
        if (p[0] == '$' && p[1] == '<') {
            const char* end = std::strchr(p, '>');
            if (end) {
                p = end;
                continue;
            }
        }
        out += *p;
    }
    return out;
}

void write_all(const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = write(STDOUT_FILENO, bytes.data() + done, bytes.size() - done);
        if (n <= 0)
            return;
        done += static_cast<size_t>(n);
    }
}

short colour_pair(int fg, int bg) {
    if (fg == COLOR_BLACK && bg == COLOR_WHITE)
        return 0; // pair 0 is these colours (see terminal_open)
    short& p = pairs[fg][bg];
    if (p == 0 && next_pair < COLOR_PAIRS) {
        init_pair(next_pair, static_cast<short>(fg), static_cast<short>(bg));
        p = next_pair++;
    }
    return p;
}

const CellStyle& cell_style(uint8_t attr) {
    CellStyle& s = cell_styles[attr];
    if (!s.known) {
        TermAttr t = pc_attr_to_term(attr, colours);
        s.attr = A_NORMAL;
        if (t.bold)
            s.attr |= A_BOLD;
        if (t.reverse)
            s.attr |= A_REVERSE;
        if (t.underline)
            s.attr |= A_UNDERLINE;
        s.pair = colours ? colour_pair(t.fg, t.bg) : 0;
        s.known = true;
    }
    return s;
}

// Hands ncurses the cells from..to-1 of one row (cells: that row of text memory) as one string.
void draw_run(int row, int from, int to, const uint8_t* cells) {
    constexpr int chunk = 256;
    for (; from < to; from += chunk) {
        const int n = std::min(to - from, chunk);
        const uint8_t* cell = cells + 2 * from;
        if (unicode) {
            cchar_t run[chunk];
            for (int i = 0; i < n; ++i, cell += 2) {
                const CellStyle& style = cell_style(cell[1]);
                const wchar_t glyph[2] = {static_cast<wchar_t>(cp437_to_unicode(cell[0])), L'\0'};
                setcchar(&run[i], glyph, style.attr, style.pair, nullptr);
            }
            mvadd_wchnstr(row, from, run, n);
            continue;
        }
        chtype run[chunk];
        for (int i = 0; i < n; ++i, cell += 2) {
            const CellStyle& style = cell_style(cell[1]);
            const Cp437Fallback f = cp437_fallback(cell[0]);
            const chtype glyph = f.acs ? NCURSES_ACS(f.glyph) : static_cast<unsigned char>(f.glyph);
            run[i] = glyph | style.attr | static_cast<chtype>(COLOR_PAIR(style.pair));
        }
        mvaddchnstr(row, from, run, n);
    }
}

// Hands ncurses every cell of text memory.
void draw_all(const uint8_t* mem, size_t size) {
    const size_t row_bytes = static_cast<size_t>(console_cols()) * 2;
    for (int r = 0; r < console_rows(); ++r)
        draw_run(r, 0, console_cols(), mem + r * row_bytes);
    shown.assign(mem, mem + size);
}

// Hands ncurses, row by row, the stretch from the first to the last cell that differs from what
// it was last handed.
void draw_changes(const uint8_t* mem) {
    const int cols = console_cols();
    const size_t row_bytes = static_cast<size_t>(cols) * 2;
    uint8_t* old = shown.data();
    for (int r = 0; r < console_rows(); ++r, mem += row_bytes, old += row_bytes) {
        if (std::memcmp(mem, old, row_bytes) == 0)
            continue;
        auto differs = [&](int c) {
            return mem[2 * c] != old[2 * c] || mem[2 * c + 1] != old[2 * c + 1];
        };
        int first = 0, last = cols - 1;
        while (!differs(first))
            ++first;
        while (!differs(last))
            --last;
        draw_run(r, first, last + 1, mem);
        std::memcpy(old, mem, row_bytes);
    }
}

void show_size_notice() {
    int row = 0;
    for (const std::string& line : size_notice_lines(console_cols(), console_rows(), COLS, LINES))
        mvaddnstr(row++, 0, line.c_str(), COLS);
}

void show_cursor(bool visible, int shape) {
    if (shown_visibility != static_cast<int>(visible)) {
        curs_set(visible ? 1 : 0);
        shown_visibility = visible;
    }
    if (!visible || !style_set || shape == shown_shape)
        return;
    // Steady shapes: a blinking style would be undone by the terminal's cnorm.
    write_all(unpadded(tiparm(style_set, shape == SHAPE_BLOCK ? 2 : 4)));
    shown_shape = shape;
}

void backend_present() {
    terminal_present_when_idle();
}
void backend_bell() {
    beep();
}
bool backend_has_colour() {
    return colours >= 8;
}

void backend_leave(int status, const char* message) {
    terminal_show_owed_screen();
    terminal_restore();
    if (message) {
        std::fputs(message, stdout);
        std::fflush(stdout);
    }
    std::exit(status);
}

const ConsoleBackend terminal_backend = {backend_present, terminal_read_key,  terminal_poll_key,
                                         backend_bell,    backend_has_colour, backend_leave};

} // namespace

bool terminal_fits() {
    return LINES >= console_rows() && COLS >= console_cols();
}

void terminal_present() {
    if (!terminal_fits()) {
        shown.clear();
        erase();
        show_size_notice();
        show_cursor(false, 0);
        refresh();
        return;
    }
    const uint8_t* mem = console_text_memory();
    const size_t size = static_cast<size_t>(console_rows()) * console_cols() * 2;
    const bool whole = shown.size() != size;
    if (whole)
        erase();
    // ncurses gives a cell of colour pair 0 the background's colours: while cells are handed
    // over the background is plain, so that pair 0 stays the input fields' colours.
    bkgdset(' ');
    if (whole)
        draw_all(mem, size);
    else
        draw_changes(mem);
    bkgdset(' ' | blank_colours);
    int16_t col0, row0, start, end;
    console_get_cursor(&col0, &row0);
    console_get_cursor_lines(&start, &end);
    move(row0, col0);
    refresh();
    show_cursor(console_cursor_visible(start, end),
                console_cursor_block(start, end) ? SHAPE_BLOCK : SHAPE_UNDERLINE);
}

void terminal_resized() {
    struct winsize ws {};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &ws) == 0 && ws.ws_row > 0 && ws.ws_col > 0)
        resize_term(ws.ws_row, ws.ws_col);
    clearok(curscr, TRUE); // the terminal may have moved what it showed: paint it all
    shown.clear();
    terminal_present();
}

void terminal_suspend() {
    endwin();
    if (shown_shape >= 0 && style_reset)
        write_all(unpadded(style_reset));
    shown_shape = -1; // the shape is sent again when the terminal is taken back
}

void terminal_restore() {
    if (!active || getpid() != owner)
        return;
    active = false;
    terminal_disarm_restore();
    terminal_suspend();
}

void terminal_open() {
    if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
        std::fputs("korva: standard input and output must be a terminal\n", stderr);
        std::exit(2);
    }
    const char* term = std::getenv("TERM");
    TerminalTypeCheck type = terminal_check_type();
    if (type != TERMINAL_TYPE_USABLE) {
        std::fprintf(stderr,
                     type == TERMINAL_TYPE_UNKNOWN
                         ? "korva: cannot use the terminal type \"%s\"\n"
                         : "korva: the terminal type \"%s\" cannot place the cursor\n",
                     term ? term : "");
        std::exit(2);
    }
    terminal_save_shell_modes();
    terminal_signals_install();
    std::setlocale(LC_ALL, "");
    unicode = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
    if (!newterm(nullptr, stdout, stdin)) {
        std::fprintf(stderr, "korva: cannot use the terminal type \"%s\"\n", term ? term : "");
        std::exit(2);
    }
    active = true;
    owner = getpid();
    raw();
    noecho();
    nonl();
    typeahead(-1); // draw every screen whole, even with keys waiting
    if (has_colors() && start_color() == OK && COLORS >= 8) {
        colours = COLORS >= 16 ? 16 : 8;
        // After each update ncurses puts the terminal back to colour pair 0. Pair 0 is black on
        // light grey, the input fields' colours, so that a character typed into a field needs
        // no colour change either side of it. Blanking and clearing (the margin beyond text
        // memory, the size notice) stay white on black.
        assume_default_colors(COLOR_BLACK, COLOR_WHITE);
        blank_colours = COLOR_PAIR(colour_pair(COLOR_WHITE, COLOR_BLACK));
        bkgdset(' ' | blank_colours);
    }
    style_set = capability("Ss");
    style_reset = capability("Se");
    std::string restore;
    for (const char* cap : {"sgr0", "cnorm", "rmcup"})
        restore += unpadded(capability(cap));
    if (style_set && style_reset)
        restore += unpadded(style_reset);
    terminal_arm_restore(restore.c_str());
    std::atexit(terminal_restore);
    console_use(&terminal_backend);
}
