// The summary screen (F1): the main results of the return on one screen, the summary's headings
// and its two columns of lines in the report pane. Three windows over the current screen: a
// status line, a framed key prompt and the report pane; one key closes them all.
#include "shell/summary_screen.h"

#include "calc/compute.h"
#include "report/summary.h"
#include "shell/status_line.h"
#include "window/keys.h"
#include "window/video.h"
#include "window/winmgr.h"

void show_summary() {
    compute_return();

    const WinHandle status = open_status_line();
    const WinHandle prompt =
        win_open(2, 24, 79, 1, box_single, "", video.normal_attr, video.normal_attr);
    win_puts(prompt, 23, 1, "<< PRESS ANY KEY TO EXIT >>");
    const WinHandle report = win_open(1, 2, 80, 21, "", "", video.normal_attr, video.normal_attr);
    for (const SummaryHeading& heading : summary_headings)
        win_puts(report, heading.col, heading.row, heading.text);
    for (const SummaryColumn& column : summary_columns) {
        for (const SummaryLine& line : column.lines) {
            win_puts(report, column.label_col, line.row, line.label);
            win_puts(report, column.value_col, line.row, line.value);
        }
    }

    win_select(status);
    win_select(prompt);
    cursor_shape(0);
    // The report pane's own cursor comes back with it: just after the last value written.
    win_select(report);

    // Any key, taken whole: the second byte of a function or cursor key must not reach the
    // field the user returns to as a typed character.
    char key = 0, ext = 0;
    read_key(&key, &ext);

    cursor_shape(1);
    win_close(report);
    win_close(status);
    win_close(prompt);
}
