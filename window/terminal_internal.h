// What the files of the terminal backend share: presenting, the input reader, and the signal
// side (wake-up pipe, emergency restore).
#pragma once

// terminal.cpp
void terminal_present();
bool terminal_fits();    // the terminal is at least rows x cols
void terminal_resized(); // take the terminal's new size and repaint
void terminal_restore(); // give the terminal back (idempotent)

// terminal_type.cpp
enum TerminalTypeCheck { TERMINAL_TYPE_USABLE, TERMINAL_TYPE_UNKNOWN, TERMINAL_TYPE_NO_CURSOR };
TerminalTypeCheck terminal_check_type();

// terminal_input.cpp
int terminal_read_key();

// terminal_signals.cpp
void terminal_signals_install();  // before ncurses starts, so that it installs none of its own
void terminal_save_shell_modes(); // the tty modes to put back in an emergency
void terminal_arm_restore(const char* sequence); // bytes that give the screen back
void terminal_disarm_restore();
int terminal_wake_fd(); // readable after a resize
void terminal_drain_wake();
void terminal_end_if_asked();    // SIGTERM or SIGHUP came: the ending hook, then the signal
void terminal_run_ending_hook(); // the terminal is gone: the hook, before the program ends
