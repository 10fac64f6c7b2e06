// What the files of the terminal backend share: presenting, the input reader, and the signal
// side (wake-up pipe, emergency restore).
#pragma once

#include <poll.h>

// terminal.cpp
void terminal_present();
bool terminal_fits();    // the terminal is at least rows x cols
void terminal_resized(); // take the terminal's new size and repaint
void terminal_restore(); // give the terminal back (idempotent)
void terminal_suspend(); // give the terminal back for a while; the next present takes it again

// terminal_type.cpp
enum TerminalTypeCheck { TERMINAL_TYPE_USABLE, TERMINAL_TYPE_UNKNOWN, TERMINAL_TYPE_NO_CURSOR };
TerminalTypeCheck terminal_check_type();

// terminal_input.cpp
int terminal_read_key();
int terminal_poll_key(pollfd* fds, int count, int timeout_ms); // see console_poll_key
void terminal_present_when_idle(); // present now, or once the keys already read are dealt with
void terminal_show_owed_screen();  // present now if a present was put off

// terminal_signals.cpp
void terminal_signals_install();  // before ncurses starts, so that it installs none of its own
void terminal_save_shell_modes(); // the tty modes to put back in an emergency
void terminal_arm_restore(const char* sequence); // bytes that give the screen back
void terminal_disarm_restore();
int terminal_wake_fd(); // readable after a resize
void terminal_drain_wake();
void terminal_end_if_asked();     // SIGTERM or SIGHUP came: the ending hook, then the signal
void terminal_suspend_if_asked(); // SIGTSTP came: stop until continued, the terminal given back
void terminal_run_ending_hook();  // the terminal is gone: the hook, before the program ends
