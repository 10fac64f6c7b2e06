// The program's main loop: runs the screen editor on one screen at a time and turns each exit
// code into the next action. Never returns: Esc on a Form 1040 screen ends the program.
#pragma once

#include <cstdint>

extern int16_t scha_screen; // the current Schedule A screen
extern int16_t schb_screen; // the current Schedule B screen

[[noreturn]] void run_navigator();
