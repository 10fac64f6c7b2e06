// The screen editor's message boxes, as data: each box is its position and size (as passed to
// win_open; the window manager moves a box up that would pass the bottom of the screen) and its
// lines at positions inside it. Frames are single-line; text is in reverse video.
#include "editor/editor_boxes.h"

#include "calc/compute.h"
#include "data/tax_return.h"
#include "window/console.h"
#include "window/keys.h"
#include "window/video.h"
#include "window/winmgr.h"

namespace {

// One line of a box: col and row are positions inside the window, passed to win_puts with text;
// the amount positions below leave text null and carry only a place.
struct BoxLine {
    int16_t col;
    int16_t row;
    const char* text;
};

// col, row, width and height go straight to win_open. Entries of lines not written in a table are
// zero-initialised, so their text is null, and that is where open_box stops.
struct Box {
    int16_t col, row, width, height;
    BoxLine lines[10]; // ended by a line without text
};

// Pairs a check result with the box that reports it.
struct ErrorBox {
    CheckResult result;
    Box box;
};

// show_error_box searches this table in order and stops at the first match, so a result without an
// entry shows nothing and only the first of two entries for one result is ever shown.
const ErrorBox error_boxes[] = {
    {CheckResult::yes_and_no,
     {41, 4, 24, 4, {{2, 2, "You entered yes AND no"}, {4, 3, "< PRESS ANY KEY >"}}}},
    {CheckResult::two_statuses,
     {15, 16, 33, 4, {{2, 2, "You entered TWO filing statuses"}, {3, 3, "< PRESS ANY KEY >"}}}},
    {CheckResult::spouse_exemption,
     {18,
      4,
      36,
      6,
      {{2, 2, "Can't claim exemption for spouse"},
       {2, 3, "if your filing status is single or"},
       {2, 4, "married filing separately."},
       {9, 6, "< PRESS ANY KEY >"}}}},
    {CheckResult::not_number,
     {10, 10, 20, 4, {{2, 2, "Not a valid number."}, {3, 4, "< PRESS ANY KEY >"}}}},
    {CheckResult::dependent_self,
     {15,
      7,
      41,
      7,
      {{2, 2, "If someone else can claim you as a"},
       {2, 3, "dependent, you aren't allowed an"},
       {2, 4, "exemption for yourself.  Change this"},
       {2, 5, "box or change the EXEMPTIONS box at 6a"},
       {12, 7, "< PRESS ANY KEY >"}}}},
    {CheckResult::capital_loss,
     {10,
      20,
      48,
      11,
      {{2, 2, "Your capital loss exceeds the maximum allowed."},
       {2, 3, "If you are married filing separately, your loss"},
       {2, 4, " deduction is limited to 1500."},
       {2, 6, "Otherwise, you are allowed to deduct 3,000."},
       {2, 8, "Any excess may be carried over to 1992."},
       {2, 9, "Please adjust your entry."},
       {16, 11, "< PRESS ANY KEY >"}}}},
};

// The amount lines of the information boxes are written from the record when they are shown.
const Box medical_box = {15,
                         2,
                         33,
                         6,
                         {{2, 2, "ALLOWABLE DEDUCTION for medical"},
                          {2, 3, "expense is your actual expense"},
                          {2, 4, "less 7 1/2% of your AGI, or"},
                          {8, 6, "< PRESS ANY KEY >"}}};
// Row 5 is the gap between the "or" line at row 4 and the key prompt at row 6, where
// show_medical_boxes writes scha_4.
const BoxLine medical_amount_at = {12, 5, nullptr};

const Box health_premiums_box = {9,
                                 9,
                                 53,
                                 13,
                                 {{2, 2, "You have self-employed health insurance premiums"},
                                  {2, 3, "allowable here.  We are adding them to medical"},
                                  {2, 4, "expenses.  If you have added them here, please"},
                                  {2, 5, "take them out; else they will be doubled on your"},
                                  {2, 6, "return. The amount we are adding is the amount not"},
                                  {2, 7, "allowed as a deduction on the 1040.  The amount is:"},
                                  {2, 10, "This is reflected in the window above and in the "},
                                  {2, 11, "report and tax return calculations."}}};
// Row 9 is the gap below "The amount is:" (row 7) and above the closing lines (row 10).
const BoxLine premiums_amount_at = {12, 9, nullptr};

const Box job_expense_box = {10,
                             1,
                             38,
                             7,
                             {{2, 2, "ALLOWABLE DEDUCTION for most job"},
                              {2, 3, "expenses is your actual expense "},
                              {2, 4, "less 2% of your AGI, or"},
                              {13, 7, "< PRESS ANY KEY >"}}};
// Row 5 is left free between the "or" line and the key prompt at row 7 for scha_24.
const BoxLine job_amount_at = {15, 5, nullptr};

const Box long_term_gain_box = {10,
                                20,
                                48,
                                11,
                                {{2, 2, "If this capital gain includes a net long term"},
                                 {2, 3, "capital gain (held over one year) as calculated"},
                                 {2, 4, "on your Sch D, it will be taxed at a maximum"},
                                 {2, 5, "rate of 28%.  For the purpose of making this"},
                                 {2, 6, "calculation, please indicate if the gain you've"},
                                 {2, 7, "entered includes a NET LONG TERM CAPITAL GAIN"},
                                 {2, 8, "by entering a Y here:"}}};

// Opens a box and writes its lines; -1 when no window could be opened.
WinHandle open_box(const Box& box, uint8_t frame_attr) {
    // The caller chooses the frame attribute, while the text is always in reverse video; the title
    // is empty.
    WinHandle h = win_open(box.col, box.row, box.width, box.height, box_single, "", frame_attr,
                           video.reverse_attr);
    // A failed open is passed back unchanged, so callers can skip writing to and closing the
    // window.
    if (h < 0)
        return h;
    for (const BoxLine& line : box.lines) {
        // The loop ends at the first null text, or after all 10 entries when every one has text.
        if (line.text == nullptr)
            break;
        win_puts(h, line.col, line.row, line.text);
    }
    return h;
}

// Only the key byte is returned, so an extended key (key byte 0, as field_line_key reads it) comes
// back as 0.
char wait_key() {
    char key = 0;
    char ext = 0;
    read_key(&key, &ext);
    return key;
}

// Brings an open box to the front, waits for one key and closes the box.
void hold_and_close(WinHandle h) {
    // Without a window there is nothing to read, so no key is waited for.
    if (h < 0)
        return;
    win_select(h);
    wait_key();
    win_close(h);
}

} // namespace

void show_error_box(CheckResult result, uint8_t frame_attr) {
    for (const ErrorBox& e : error_boxes) {
        if (e.result != result)
            continue;
        // The cursor is hidden while the box is up and set to shape 1 afterwards, whatever shape
        // it had before.
        cursor_shape(0);
        WinHandle h = open_box(e.box, frame_attr);
        // The bell rings even when the box could not be opened.
        console_bell();
        hold_and_close(h);
        cursor_shape(1);
        return;
    }
}

void show_medical_boxes() {
    cursor_shape(0);
    // The return is recomputed first so that scha_4 holds the current amount when it is written
    // into the box.
    compute_return();
    WinHandle h = open_box(medical_box, video.normal_attr);
    if (h >= 0) {
        // The first box stays open under the second one; its key is read before the second box
        // appears.
        win_puts(h, medical_amount_at.col, medical_amount_at.row, tax_return.scha_4);
        win_select(h);
        wait_key();
    }
    // The second box depends only on the computed premiums, so it is shown even if the first box
    // failed to open.
    if (computed.seh_to_medical > 0) {
        WinHandle second = open_box(health_premiums_box, video.normal_attr);
        console_bell();
        if (second >= 0)
            win_puts(second, premiums_amount_at.col, premiums_amount_at.row,
                     tax_return.seh_to_medical_text);
        hold_and_close(second);
    }
    // The first box is closed only after the second, so the windows are closed in the reverse
    // order of opening.
    if (h >= 0)
        win_close(h);
    cursor_shape(1);
}

void show_job_expense_box() {
    cursor_shape(0);
    // Recomputing first keeps scha_24 current before it is written.
    compute_return();
    WinHandle h = open_box(job_expense_box, video.normal_attr);
    if (h >= 0)
        win_puts(h, job_amount_at.col, job_amount_at.row, tax_return.scha_24);
    hold_and_close(h);
    cursor_shape(1);
}

void ask_long_term_gain() {
    // Here the bell rings before the box opens.
    console_bell();
    cursor_shape(0);
    WinHandle h = open_box(long_term_gain_box, video.normal_attr);
    if (h >= 0) {
        // The cursor stays visible after the last line, where the answer is typed.
        win_select(h);
        // If the window cannot be opened, ltcg_answer keeps its previous value. An extended key
        // stores 0.
        ltcg_answer = wait_key();
        win_close(h);
    }
    cursor_shape(1);
}
