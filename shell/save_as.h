// F3 when no return file is in use: saving the return under a name, from then on as the user
// types.
#pragma once

// Asks for the file name in a one-line box (Enter alone takes korva-1991.toml in the current
// directory; Esc cancels), asks before replacing a file that exists, saves the return
// there and keeps saving to it. Does nothing while a return file is in use.
void save_as();
