// The status line (see status_line.h).
#include "shell/status_line.h"

#include "window/video.h"

// The caller owns the returned window and closes it; the notice starts at column 24.
WinHandle open_status_line() {
    const WinHandle status = win_open(1, 1, 80, 1, "", "", video.reverse_attr, video.reverse_attr);
    win_puts(status, 24, 1, "KORVA  -  1991 Form 1040 Tax Return");
    return status;
}
