// The print command (F5 on a Form 1040 screen): recompute, check the printer, print every
// document of the return under the "P R I N T I N G" box, and go back to the current screen.
#pragma once

#include <cstdint>

// Returns the exit code of the editor run that ends the command.
int16_t print_command();
