// The on-screen summary (F1): the main results of the return on one screen, Form 1040 totals on
// the left, Schedule A groups and Schedule B totals on the right. Three windows over the current
// screen: a status line, a framed key prompt and the report pane; one key closes them all.
#include "report/summary.h"

#include <iterator>

#include "calc/compute.h"
#include "data/tax_return.h"
#include "report/notice.h"
#include "window/keys.h"
#include "window/video.h"
#include "window/winmgr.h"

namespace {

struct SummaryLine {
    int16_t row;       // window row of the report pane
    const char* label; // dot leaders included
    const char* value; // a computed text, shown as stored
};

const TaxReturn& r = tax_return;

// Left column: labels at column 2, values at column 29.
const SummaryLine form1040_lines[] = {
    {3, "Total Income..............", r.f1040_23},
    {4, "Total Adjustments.........", r.f1040_30},
    {5, "Adjusted Gross Income.....", r.f1040_31},
    {6, "Deductions................", r.f1040_34},
    {7, "Exemption Amount..........", r.f1040_36},
    {8, "Taxable Income............", r.f1040_37},
    {9, "Exempt Interest Income....", r.exempt_interest_text},
    {10, "Taxable Amount SS.........", r.f1040_21b},
    {12, "INCOME TAX................", r.f1040_38},
    {13, "Total Tax Before Credits..", r.f1040_40},
    {14, "Nonrefundable Credits.....", r.f1040_45},
    {15, "TOTAL TAX.................", r.f1040_53},
    {16, "Total Payments............", r.payments_text},
    {17, "Earned Income Credit......", r.eic_text},
    {18, "Capital gain amt at 28%...", r.cg_28_text},
    {20, "AMOUNT OWED...............", r.f1040_64},
    {21, "REFUND DUE................", r.f1040_62},
};

// Right column: labels at column 42, values at column 68.
const SummaryLine schedule_lines[] = {
    {3, "Allowable medical........", r.scha_4},
    {4, "Taxes paid...............", r.scha_8},
    {5, "Interest paid............", r.scha_12},
    {6, "Charitable contributions.", r.scha_16},
    {7, "Casualty, theft deduction", r.scha_17},
    {8, "Moving expenses..........", r.scha_18},
    {9, "Allowable job expenses...", r.scha_24},
    {10, "Misc itemized deductions.", r.scha_25},
    {12, "Total Itemized Deductions", r.scha_26},
    {13, "Deductions reduced by....", r.itemized_reduction_text},
    {14, "Your Standard Deduction..", r.standard_deduction_text},
    {15, "Exemption reduced by.....", r.exemption_reduction_text},
    {20, "Taxable Interest Income..", r.schb_2},
    {21, "Taxable Dividend Income..", r.schb_6},
};

void write_column(WinHandle w, const SummaryLine* lines, size_t n, int16_t label_col,
                  int16_t value_col) {
    for (size_t i = 0; i < n; ++i) {
        win_puts(w, label_col, lines[i].row, lines[i].label);
        win_puts(w, value_col, lines[i].row, lines[i].value);
    }
}

} // namespace

void show_summary() {
    compute_return();

    const WinHandle status = win_open(1, 1, 80, 1, "", "", video.reverse_attr, video.reverse_attr);
    win_puts(status, status_notice_col, 1, status_notice);
    const WinHandle prompt =
        win_open(2, 24, 79, 1, box_single, "", video.normal_attr, video.normal_attr);
    win_puts(prompt, 23, 1, "<< PRESS ANY KEY TO EXIT >>");
    const WinHandle report = win_open(1, 2, 80, 21, "", "", video.normal_attr, video.normal_attr);
    win_puts(report, 9, 1, "1991 FEDERAL INCOME TAX REPORT");
    win_puts(report, 52, 1, "SCHEDULE A DEDUCTIONS");
    win_puts(report, 52, 18, "SCHEDULE B REPORT");
    write_column(report, form1040_lines, std::size(form1040_lines), 2, 29);
    write_column(report, schedule_lines, std::size(schedule_lines), 42, 68);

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
