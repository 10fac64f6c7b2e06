// Leaving the program with Esc on a Form 1040 screen. The closing box and the status line stay
// on the display as the program ends.
#include "shell/quit.h"

#include "shell/notice.h"
#include "shell/panel.h"
#include "window/console.h"
#include "window/video.h"
#include "window/winmgr.h"

void quit_sequence() {
    win_clear();

    const WinHandle box = win_open(1, 3, 80, 5, "", "", video.normal_attr, video.normal_attr);
    win_puts(box, 6, 1, panel_top().c_str());
    win_puts(box, 6, 2,
             panel_content("Thank you for trying KORVA.  Press any key to quit.", 8).c_str());
    win_puts(box, 6, 3, panel_bottom().c_str());

    const WinHandle status = win_open(1, 1, 80, 1, "", "", video.reverse_attr, video.reverse_attr);
    win_puts(status, status_notice_col, 1, status_notice);

    win_select(status);
    win_select(box);
    console_getch();
    console_exit(0);
}
