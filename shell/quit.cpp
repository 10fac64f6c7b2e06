// Leaving the program with Esc on a Form 1040 screen. Leaving the field with Esc has just saved
// the return file, if one is in use (or shown why it could not: once, not again here); the line
// under the closing box says whether the return is saved. The closing box and the status line
// stay on the display as the program ends.
#include "shell/quit.h"

#include "shell/message_box.h"
#include "shell/panel.h"
#include "shell/saving.h"
#include "shell/status_line.h"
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

    const WinHandle status = open_status_line();

    // While a return file is in use, a line under the box says whether the return is saved.
    const std::string saved = saving_status_line();
    WinHandle saved_line = -1;
    if (!saved.empty()) {
        saved_line = win_open(1, 9, 80, 1, "", "", video.normal_attr, video.normal_attr);
        win_puts(saved_line, 8, 1, cut_to(saved, 72).c_str());
    }

    win_select(status);
    if (saved_line >= 0)
        win_select(saved_line);
    win_select(box);
    console_getch();
    console_exit(0);
}
