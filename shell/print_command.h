// The print command (F5 on a Form 1040 screen): recompute, check the printer, print every
// document of the return under the "P R I N T I N G" box.
#pragma once

// True when the destination took the whole run; false when the printer was not ready or failed
// during the run (the user has been told).
bool print_command();
