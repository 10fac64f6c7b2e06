// Schedule A (itemized deductions) and Schedule B (interest and dividend income), 66 lines each,
// printed after the Form 1040 copy when the return needs them, and then the diagnostics report
// that ends every print run; and the run of the whole return. The layouts are tables of pieces,
// one printed line per source line.
#include "data/tax_return.h"
#include "report/print_forms.h"
#include "report/printer.h"

namespace {

// clang-format off
const PrintPiece schedule_a_layout[] = {
    txt("   SCHEDULE A                ITEMIZED DEDUCTIONS                1991 * 07"), EOL,  // 1
    txt("   (FORM 1040)                                          OMB NO. 1545-0074"), EOL,  // 2
    txt("   ======================================================================"), EOL,  // 3
    txt("   Name(s) as on 1040 "), fld(tax_return.first_name, 15), fld(tax_return.last_name, 15), txt("SSN "), fld(tax_return.ssn, 11), EOL,  // 4
    txt("   ======================================================================"), EOL,  // 5
    txt("   ___MEDICAL AND DENTAL EXPENSES________________________________________"), EOL,  // 6
    txt("   1  Medical and dental expenses ............. 1."), fld(tax_return.scha_1, 10), EOL,  // 7
    txt("   2  Amount from 1040,ln 32..... 2."), fld(tax_return.f1040_31, 10), EOL,  // 8
    txt("   3  7.5% (.075) of line 2.................... 3."), fld(tax_return.scha_3, 10), EOL,  // 9
    txt("   4  Subtract Line 3 from Line 1 (Or zero).................. 4."), fld(tax_return.scha_4, 10), EOL,  // 10
    txt("   ___TAXES_______________________________________________________________"), EOL,  // 11
    txt("   5  State and local income taxes............. 5."), fld(tax_return.scha_5, 10), EOL,  // 12
    txt("   6  Real estate taxes........................ 6."), fld(tax_return.scha_6, 10), EOL,  // 13
    txt("   7  Other taxes (List):"), fld(tax_return.scha_7_name, 21), txt(" 7."), fld(tax_return.scha_7, 10), EOL,  // 14
    txt("   8  Add lines 5 thru 7.  Enter the total................... 8."), fld(tax_return.scha_8, 10), EOL,  // 15
    txt("   ___INTEREST PAID_______________________________________________________"), EOL,  // 16
    txt("   9a Home mortgage interest (from 1098)...... 9a."), fld(tax_return.scha_9a, 10), EOL,  // 17
    txt("    b Other deductible home mortgage interest"), EOL,  // 18
    txt("      If paid to individual,name & address:"), EOL,  // 19
    txt("      "), fld(tax_return.scha_9b_payee, 37), txt("    9b."), fld(tax_return.scha_9b, 10), EOL,  // 20
    txt("   10 Deductible points....................... 10."), fld(tax_return.scha_10, 10), EOL,  // 21
    txt("   11 Deductible investment interest (attach"), EOL,  // 22
    txt("      4952 if required)....................... 11."), fld(tax_return.scha_11, 10), EOL,  // 23
    txt("   12 Add lines 9a thru 11...................................12."), fld(tax_return.scha_12, 10), EOL,  // 24
    txt("   ___GIFTS TO CHARITY____________________________________________________"), EOL,  // 25
    txt("   13 Contributions by cash or check.......... 13."), fld(tax_return.scha_13, 10), EOL,  // 26
    txt("   14 Other than cash/check (8283 if $500+)... 14."), fld(tax_return.scha_14, 10), EOL,  // 27
    txt("   15 Carryover from prior year............... 15."), fld(tax_return.scha_15, 10), EOL,  // 28
    txt("   16 Add lines 13 thru 15...................................16."), fld(tax_return.scha_16, 10), EOL,  // 29
    txt("   ___CASUALTY AND THEFT LOSSES___________________________________________"), EOL,  // 30
    txt("   17 Casualty or theft loss(es)(Attach 4684)................17."), fld(tax_return.scha_17, 10), EOL,  // 31
    txt("   ___MOVING EXPENSES_____________________________________________________"), EOL,  // 32
    txt("   18 Moving expenses (Attach 3903 or 3903F).................18."), fld(tax_return.scha_18, 10), EOL,  // 33
    txt("   ___JOB EXPENSES AND MOST OTHER MISCELLANEOUS DEDUCTIONS________________"), EOL,  // 34
    txt("   19 Unreimbursed employee exp from 2106....  19."), fld(tax_return.scha_19, 10), EOL,  // 35
    txt("   20 Other expenses. List type and amount:"), EOL,  // 36
    txt("      "), fld(tax_return.scha_20_type, 36), txt("     20."), fld(tax_return.scha_20, 10), EOL,  // 37
    txt("   21 Add 19 and 20........................... 21."), fld(tax_return.scha_21, 10), EOL,  // 38
    txt("   22 Enter 1040, line 32....... 22."), fld(tax_return.f1040_31, 10), EOL,  // 39
    txt("   23 2% (.02) of line 22..................... 23."), fld(tax_return.scha_23, 10), EOL,  // 40
    txt("   24 Line 23 from line 21 (or zero)........................ 24."), fld(tax_return.scha_24, 10), EOL,  // 41
    txt("   ___OTHER MISCELLANEOUS DEDUCTIONS______________________________________"), EOL,  // 42
    txt("   25 Other.  List type & amount:"), EOL,  // 43
    txt("   Gambling loss, if any, will appear here:"), fld(tax_return.gambling_losses, 10), EOL,  // 44
    txt("   Other: "), fld(tax_return.scha_25_type, 32), fld(tax_return.scha_25_other, 10), txt("        25."), fld(tax_return.scha_25, 10), EOL,  // 45
    txt("   __TOTAL ITEMIZED DEDUCTIONS____________________________________________"), EOL,  // 46
    txt("   26 Add lines 4, 8, 12, 16, 17, 18, 24, and 25. Enter on"), EOL,  // 47
    txt("     1040, line 34, the LARGER of this total or standard"), EOL,  // 48
    txt("     deduction. See p42 if AGI is larger than $100,000,"), EOL,  // 49
    txt("     or larger than 50,000 if married filing separately.     26."), fld(tax_return.scha_26, 10), EOL,  // 50
    txt("   ======================================================================="), EOL,  // 51
    txt("     FOR PAPERWORK REDUCTION ACT NOTICE, SEE FORM 1040 INSTRUCTIONS"), EOL,  // 52
    feeds(14),  // 53–66
};

const PrintPiece schedule_b_layout[] = {
    txt("   SCHEDULE B          INTEREST AND DIVIDEND INCOME              1991 * 08"), EOL,  // 1
    txt("   (FORM 1040)                                           OMB NO. 1545-0074"), EOL,  // 2
    txt("   -----------------------------------------------------------------------"), EOL,  // 3
    txt("   Name as on 1040 "), fld(tax_return.first_name, 15), fld(tax_return.last_name, 15), txt("    SSN "), fld(tax_return.ssn, 11), EOL,  // 4
    txt("   ======================================================================="), EOL,  // 5
    txt("   PART I  INTEREST INCOME"), EOL,  // 6
    txt("   1  Interest income from seller-financed mortgage:"), EOL,  // 7
    txt("      List name of payer - "), fld(tax_return.schb_sf_payer, 18), txt("                 "), fld(tax_return.schb_sf_amount, 10), EOL,  // 8
    txt("      List other interest income:"), EOL,  // 9
    txt("      "), fld(tax_return.schb_int_payer[0], 50), txt("      "), fld(tax_return.schb_int_amount[0], 10), EOL,  // 10
    txt("      "), fld(tax_return.schb_int_payer[1], 50), txt("    "), txt("1."), fld(tax_return.schb_int_amount[1], 10), EOL,  // 11
    txt("      "), fld(tax_return.schb_int_payer[2], 50), txt("      "), fld(tax_return.schb_int_amount[2], 10), EOL,  // 12
    txt("      "), fld(tax_return.schb_int_payer[3], 50), txt("      "), fld(tax_return.schb_int_amount[3], 10), EOL,  // 13
    txt("      "), fld(tax_return.schb_int_payer[4], 50), txt("      "), fld(tax_return.schb_int_amount[4], 10), EOL,  // 14
    txt("   2  Add the amounts on line 1..........................   2."), fld(tax_return.schb_2, 10), EOL,  // 15
    txt("   3  Enter excludable savings bond interest from 8815,"), EOL,  // 16
    txt("      line 14. Attach Form 8815 to Form 1040.............   3."), fld(tax_return.schb_3, 10), EOL,  // 17
    txt("   4  Line 3 from line 2. To Form 1040, line 8a..........   4."), fld(tax_return.schb_4, 10), EOL,  // 18
    txt("   ========================================================================"), EOL,  // 19
    txt("   PART II DIVIDEND INCOME"), EOL,  // 20
    txt("   5  Dividend income.  List name of payer:"), EOL,  // 21
    txt("      "), fld(tax_return.schb_div_payer[0], 50), txt("      "), fld(tax_return.schb_div_amount[0], 10), EOL,  // 22
    txt("      "), fld(tax_return.schb_div_payer[1], 50), txt("      "), fld(tax_return.schb_div_amount[1], 10), EOL,  // 23
    txt("      "), fld(tax_return.schb_div_payer[2], 50), txt("    5."), fld(tax_return.schb_div_amount[2], 10), EOL,  // 24
    txt("      "), fld(tax_return.schb_div_payer[3], 50), txt("      "), fld(tax_return.schb_div_amount[3], 10), EOL,  // 25
    txt("      "), fld(tax_return.schb_div_payer[4], 50), txt("      "), fld(tax_return.schb_div_amount[4], 10), EOL,  // 26
    txt("   6  Add the amounts on line 5..........................   6."), fld(tax_return.schb_6, 10), EOL,  // 27
    txt("   7  Capital gain distributions. To Sch D.. 7."), fld(tax_return.schb_7, 10), EOL,  // 28
    txt("   8  Nontaxable distributions.............. 8."), fld(tax_return.schb_8, 10), EOL,  // 29
    txt("   9  Add amounts on lines 7 and 8.......................   9."), fld(tax_return.schb_9, 10), EOL,  // 30
    txt("   10 Line 9 from line 6. To 1040, line 9................  10."), fld(tax_return.schb_10, 10), EOL,  // 31
    txt("   ========================================================================"), EOL,  // 32
    txt("   PART III FOREIGN ACCOUNTS AND FOREIGN TRUSTS"), EOL,  // 33
    txt("   11a During 1990, did you have an interest in or a signature"), EOL,  // 34
    txt("       or other authority over a financial account in a foreign"), EOL,  // 35
    txt("       country (such as a bank account, securities account, or   YES  NO"), EOL,  // 36
    txt("       other financial account)?.........................    11a.["), fld(tax_return.schb_11a_yes, 1), txt("] ["), fld(tax_return.schb_11a_no, 1), txt("]"), EOL,  // 37
    txt("     b If yes, enter the name of the foreign country:"), EOL,  // 38
    txt("       "), fld(tax_return.schb_11b, 39), EOL,  // 39
    txt("   12  Were you the grantor of, or transferor to, a foreign"), EOL,  // 40
    txt("       trust that existed during 1990, whether or not you have"), EOL,  // 41
    txt("       any beneficial interest in it?  If yes, you may have"), EOL,  // 42
    txt("    to file 3520, 3520A, or 926..........................     12.["), fld(tax_return.schb_12_yes, 1), txt("] ["), fld(tax_return.schb_12_no, 1), txt("]"), EOL,  // 43
    txt("   ======================================================================="), EOL,  // 44
    txt("   FOR PAPERWORK REDUCTION ACT NOTICE, SEE FORM 1040 INSTRUCTIONS"), EOL,  // 45
    feeds(21),  // 46–66
};
// clang-format on

// Itemizing pays only when the itemized total is above the standard deduction.
bool needs_schedule_a() {
    // The comparison is strict, so equal totals print no Schedule A. For example, an itemized
    // total of 5000 against a standard deduction of 5000 skips it, while 5001 prints it.
    return computed.itemized_total > computed.standard_deduction;
}

// Schedule B is required when interest or dividends (before any exclusion) pass 400 dollars.
bool needs_schedule_b() {
    // Either amount alone is enough, and 400 is the first value that counts: interest of 399 with
    // dividends of 0 prints nothing, while 400 of either prints the schedule.
    return computed.schb_dividends > 399 || computed.schb_interest > 399;
}

} // namespace

// This runs inside a print run already begun, after the Form 1040 copy. The schedules come in the
// order A then B, and the diagnostics report always comes last.
void print_schedules() {
    // The allowance is reset before anything is printed so that each run's report starts from the
    // full 48 lines. Without this, a second print run would start from whatever the previous
    // report left, and its page would no longer come out at 62 lines.
    diag_lines_left = DIAG_LINE_ALLOWANCE;
    // A schedule that is not needed adds no lines at all, not even a blank page. When it is
    // printed, it is always the full 66 lines of its layout.
    if (needs_schedule_a())
        print_pieces(schedule_a_layout);
    if (needs_schedule_b())
        print_pieces(schedule_b_layout);
    // The report is printed even when neither schedule is, so every run ends with it.
    print_diagnostics();
}

// The whole table is returned, including the trailing line-feed piece, so that checks see exactly
// what print_pieces is given.
std::span<const PrintPiece> layout_schedule_a() {
    return schedule_a_layout;
}

// This returns the same kind of view as layout_schedule_a, covering the whole Schedule B table.
std::span<const PrintPiece> layout_schedule_b() {
    return schedule_b_layout;
}

// This does not begin a run. prn_puts keeps text only while the run state is sending, so a call
// outside printer_begin_run / printer_end_run prints nothing at all.
void print_return_documents() {
    // The Form 1040 copy goes first, so any field it pads is remembered for the run. The
    // schedules' repeated fields, such as the name and SSN, may then show that padded text.
    print_1040();
    // print_schedules sets the diagnostics allowance itself, so no setup is needed between these
    // two calls.
    print_schedules();
}

int print_return() {
    // Beginning a run forgets the padded field texts of any earlier run, empties the byte buffer
    // and opens the device. If the device cannot open, the state becomes failed, and everything
    // printed next is dropped rather than buffered.
    printer_begin_run();
    // Everything printed here is only gathered into the run's bytes, apart from what the device
    // may already take. Nothing waits at this step.
    print_return_documents();
    // printer_end_run keeps calling printer_send and polling what printer_wait names until the
    // state leaves sending. It answers 1 only for printed. A device that could not open, a write
    // or finish error, or a stall longer than the time limit (30 seconds by default) gives 0, and
    // printer_failure then says why.
    return printer_end_run();
}
