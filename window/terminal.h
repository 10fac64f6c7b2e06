// The terminal console: KORVA's screen and keyboard on a Linux terminal through ncursesw.
#pragma once

// Takes over the terminal and installs the terminal backend of the console. Standard input and
// output must be a terminal: otherwise, and when the terminal type is unknown, a one-line error
// goes to standard error and the program ends with status 2, the terminal untouched. From here
// on every way out (console_exit, exit, a fatal signal, a crash) restores the terminal.
void terminal_open();

// A function to run before the program ends on SIGTERM or SIGHUP, or because the terminal went
// away: the return file saves the return there. It runs in the program's normal flow, from the
// key wait; the program then ends as the signal would have ended it.
void terminal_on_ending(void (*hook)());

// A function to run when a signal ends the program, after the terminal is given back; it must be
// safe in a signal handler. The shell ends a print command in progress there.
void terminal_on_fatal_signal(void (*hook)());
