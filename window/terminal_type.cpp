// Whether the terminal type can show KORVA's screen at all: it must be known to the terminal
// database and able to place the cursor. Only the database is read; nothing reaches the
// terminal, so a refusal leaves it untouched.
#include <ncursesw/curses.h>
#include <ncursesw/term.h>
#include <unistd.h>

#include "window/terminal_internal.h"

TerminalTypeCheck terminal_check_type() {
    int error = 0;
    if (setupterm(nullptr, STDOUT_FILENO, &error) != OK)
        return TERMINAL_TYPE_UNKNOWN;
    char* cup = tigetstr("cup");
    bool can_place = cup != nullptr && cup != reinterpret_cast<char*>(-1);
    del_curterm(cur_term);
    return can_place ? TERMINAL_TYPE_USABLE : TERMINAL_TYPE_NO_CURSOR;
}
