// The program's main loop: runs the screen editor on one screen at a time and turns each way
// of leaving a screen into the next action. Never returns: Esc on a Form 1040 screen ends the
// program.
#pragma once

[[noreturn]] void run_navigator();
