// The status line over the summary and the closing box: row 1 across the screen in reverse
// video, with the program's one-line notice.
#pragma once

#include "window/winmgr.h"

// Opens the status line's window and writes the notice in it.
WinHandle open_status_line();
