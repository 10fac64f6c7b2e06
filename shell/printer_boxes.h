// The printer's message boxes: out of paper, not responding and printing cancelled, each until a
// key, with the cause of the trouble on a line of its own beside the box.
#pragma once

// Reads the printer status once; when the printer is not ready, shows its boxes in turn, the
// out-of-paper box first and then the not-responding box. True when a print run may start.
bool check_printer();

// The "Printer not responding" box, as check_printer shows it; also shown after a run in which
// the destination failed.
void printer_not_responding_box();

// The box after a run the user gave up with Esc or Ctrl-C.
void printing_cancelled_box();

// Where the cause line goes: the row under the printer boxes, or above them on a screen too short
// for that (1-based).
int cause_line_row();
