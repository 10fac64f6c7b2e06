// The printer's message boxes: out of paper and not responding, each until a key.
#pragma once

// Reads the printer status once; when the printer is not ready, shows its boxes in turn, the
// out-of-paper box first and then the not-responding box. True when a print run may start.
bool check_printer();

// The "Printer not responding" box, as check_printer shows it; also shown after a run in which
// the destination failed.
void printer_not_responding_box();
