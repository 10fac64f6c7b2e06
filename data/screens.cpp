// The sixteen data-entry screens as constant tables: seven for Form 1040, three each for
// Schedules A and B, and three pop-up worksheets.
//
// Each record puts a label at (col, row); its input area starts one column after the label's
// end and is as wide as its target holds characters (display-only records have no input area).
// Targets are fields of the global return record; display-only records share one empty text that
// nothing writes. Three fields of the Form 1040 screens say what F2 opens from them. The colours
// are those of the record's group: Form 1040 green labels on black, Schedules black on yellow,
// worksheets black on light grey, every input area black on light grey. Labels keep their
// exact spacing: the input positions and the field indexes that the editor and the navigator
// use follow from them.
#include "data/screens.h"

#include "data/tax_return.h"

namespace {

// PC text colours.
constexpr int16_t BLACK = 0;
// Standard PC text-mode colour indexes, 0 to 15, giving foreground and background; only these four
// are used by the screen tables.
constexpr int16_t GREEN = 2;
constexpr int16_t LIGHT_GREY = 7;
constexpr int16_t YELLOW = 14;

// The return record, whose fields are the targets.
constexpr TaxReturn& r = tax_return;

// The target of every display-only record: empty for the whole run.
char no_target[1] = "";

// The four colours one group of records shares, copied into every FieldDesc that group makes: the
// label's foreground and background, then the input area's foreground and background. A Colours
// value is never kept in a record, only spread into its four colour members in this order.
struct Colours {
    int16_t label_fg, label_bg, field_fg, field_bg;
};
// Each screen group passes one of these three sets to every record it builds, so changing one here
// recolours all screens of that group at once. Every input area is black on light grey, whatever
// the group. The title record of Form 1040 screen 0 borrows WORKSHEET to stand out as black on
// light grey among the green-on-black labels.
constexpr Colours FORM_1040 = {GREEN, BLACK, BLACK, LIGHT_GREY};
constexpr Colours SCHEDULE = {BLACK, YELLOW, BLACK, LIGHT_GREY};
constexpr Colours WORKSHEET = {BLACK, LIGHT_GREY, BLACK, LIGHT_GREY};

// A record with no input area: width 0 is what marks it as display-only, and screen_title_of skips
// it by that width. Every such record points at the shared no_target buffer rather than nullptr,
// so code that reads a target's text never meets a null pointer. F2 opens nothing from a label.
// The braced list must follow FieldDesc's member order: col, row, label, target, width, four
// colours, then the F2 action.
constexpr FieldDesc display_only(Colours c, int16_t col, int16_t row, const char* label) {
    // The same member order as in input and END_OF_TABLE below; a reordering of FieldDesc's
    // members has to be made in all three lists.
    return {col,        row,        label,      no_target,  0,
            c.label_fg, c.label_bg, c.field_fg, c.field_bg, F2Opens::nothing};
}

// An input record: the input area is as wide as the target holds characters.
template <std::size_t N>
constexpr FieldDesc input(Colours c, int16_t col, int16_t row, const char* label, char (&target)[N],
                          F2Opens f2) {
    // The target is taken as a reference to an array, so its size N comes from the record's type,
    // and a plain pointer would not compile here. N counts the terminator, so the input area is
    // one narrower than the buffer: an amount buffer of 11 bytes gives a width of 10, the ten
    // columns its normal form fills. A buffer of one byte would give width 0 and be treated as
    // display-only.
    return {col,        row,        label,      target,     static_cast<int16_t>(N - 1),
            c.label_fg, c.label_bg, c.field_fg, c.field_bg, f2};
}

constexpr FieldDesc form_line(int16_t col, int16_t row, const char* label) {
    // Green on black, like every Form 1040 label.
    return display_only(FORM_1040, col, row, label);
}
// The F2 parameter exists only for Form 1040 records; the schedule and worksheet builders have
// none, so F2 opens nothing from any field of theirs.
template <std::size_t N>
constexpr FieldDesc form_line(int16_t col, int16_t row, const char* label, char (&target)[N],
                              F2Opens f2 = F2Opens::nothing) {
    // The field's width follows from its buffer size through input, never from the label or the
    // position.
    return input(FORM_1040, col, row, label, target, f2);
}

// Schedule labels are black on yellow; used for the headings and for text lines that have no
// input.
constexpr FieldDesc schedule_line(int16_t col, int16_t row, const char* label) {
    // Same shape as form_line, with the schedule colours.
    return display_only(SCHEDULE, col, row, label);
}
// Schedule input records, for Schedules A and B; F2 is fixed at nothing.
template <std::size_t N>
constexpr FieldDesc schedule_line(int16_t col, int16_t row, const char* label, char (&target)[N]) {
    // Black on yellow label, black on light grey input area.
    return input(SCHEDULE, col, row, label, target, F2Opens::nothing);
}

// Worksheet labels: black on light grey, the same as their input areas, so a worksheet's text and
// fields share one background.
constexpr FieldDesc worksheet_line(int16_t col, int16_t row, const char* label) {
    // Also used for the Form 1040 title, through display_only directly.
    return display_only(WORKSHEET, col, row, label);
}
// Worksheet input records, such as the amounts and the skip boxes of the three pop-up worksheets;
// F2 opens nothing from them.
template <std::size_t N>
constexpr FieldDesc worksheet_line(int16_t col, int16_t row, const char* label, char (&target)[N]) {
    // Width again comes from the target's buffer size, one less than its byte count.
    return input(WORKSHEET, col, row, label, target, F2Opens::nothing);
}

// The sentinel ending each table: loops over a table stop at the first record whose col is 0, as
// screen_title_of does. No real record may therefore sit at column 0; every record in these tables
// starts at column 1 or beyond. Its label and target are null, so a loop must test col before
// touching either.
constexpr FieldDesc END_OF_TABLE = {0, 0, nullptr, nullptr, 0, 0, 0, 0, 0, F2Opens::nothing};

// Form 1040 screen 0: heading, names, address, campaign fund, filing status
constinit const FieldDesc form1040_screen0[] = {
    display_only(WORKSHEET, 32, 1, "1991 KORVA  1040"), // the title, black on light grey
    form_line(1, 2, "For year Jan1-Dec31, 1991 or other tax year, beg", r.year_begin),
    form_line(58, 2, ",1991,end", r.year_end),
    form_line(76, 2, "19", r.year_end_yy),
    form_line(1, 4, "First name & initial ", r.first_name),
    form_line(42, 4, "Last", r.last_name),
    form_line(65, 4, "SS#", r.ssn),
    form_line(1, 6, "Spouse first name & I", r.spouse_first_name),
    form_line(42, 6, "Last", r.spouse_last_name),
    form_line(65, 6, "SS#", r.spouse_ssn),
    form_line(9, 8, "Home Address ", r.home_address),
    form_line(5, 10, "City, State, Zip ", r.city_state_zip),
    form_line(72, 10, "YES  NO"),
    form_line(1, 12, "PRESIDENTIAL ELECTION                 Do you want $1 to go to this fund?",
              r.pec_you_yes),
    form_line(76, 12, "", r.pec_you_no),
    form_line(14, 14, "CAMPAIGN       Does your spouse want $1 to go to this fund?",
              r.pec_spouse_yes),
    form_line(76, 14, "", r.pec_spouse_no),
    form_line(1, 15, "FILING"),
    form_line(1, 16, "STATUS"),
    form_line(2, 17, "[", r.status_single),
    form_line(6, 17, "] Single"),
    form_line(2, 19, "[", r.status_joint),
    form_line(6, 19, "] Married filing jointly"),
    form_line(2, 21, "[", r.status_separate),
    form_line(6, 21, "] Married, filing separate - Spouse name (SS # above)",
              r.separate_spouse_name),
    form_line(2, 23, "[", r.status_hoh),
    form_line(6, 23, "] Head of household: name of child if not dependent  ", r.hoh_child_name),
    form_line(2, 25, "[", r.status_widow),
    form_line(6, 25, "] Qualifying widow(er) - year spouse died 19", r.widow_year),
    END_OF_TABLE,
};

// Form 1040 screen 1: exemptions and dependents
constinit const FieldDesc form1040_screen1[] = {
    form_line(1, 1, "EXEMPTIONS"),
    form_line(1, 2, "6a [", r.f1040_6a),
    form_line(8, 2, "] Yourself (dependent check box line 27b)"),
    form_line(2, 4, "b [", r.f1040_6b),
    form_line(8, 4, "] Spouse"),
    form_line(2, 6, "c DEPENDENTS"),
    form_line(1, 7, "Name", r.dep_name[0]),
    form_line(24, 7, "< 1", r.dep_under1[0]),
    form_line(31, 7, "SSN", r.dep_ssn[0]),
    form_line(47, 7, "Rel'ship", r.dep_relationship[0]),
    form_line(66, 7, "Mos in home", r.dep_months[0]),
    form_line(1, 9, "Name", r.dep_name[1]),
    form_line(24, 9, "< 1", r.dep_under1[1]),
    form_line(31, 9, "SSN", r.dep_ssn[1]),
    form_line(47, 9, "Rel'ship", r.dep_relationship[1]),
    form_line(66, 9, "Mos in home", r.dep_months[1]),
    form_line(1, 11, "Name", r.dep_name[2]),
    form_line(24, 11, "< 1", r.dep_under1[2]),
    form_line(31, 11, "SSN", r.dep_ssn[2]),
    form_line(47, 11, "Rel'ship", r.dep_relationship[2]),
    form_line(66, 11, "Mos in home", r.dep_months[2]),
    form_line(1, 13, "Name", r.dep_name[3]),
    form_line(24, 13, "< 1", r.dep_under1[3]),
    form_line(31, 13, "SSN", r.dep_ssn[3]),
    form_line(47, 13, "Rel'ship", r.dep_relationship[3]),
    form_line(66, 13, "Mos in home", r.dep_months[3]),
    form_line(1, 15, "Name", r.dep_name[4]),
    form_line(24, 15, "< 1", r.dep_under1[4]),
    form_line(31, 15, "SSN", r.dep_ssn[4]),
    form_line(47, 15, "Rel'ship", r.dep_relationship[4]),
    form_line(66, 15, "Mos in home", r.dep_months[4]),
    form_line(1, 17, "Name", r.dep_name[5]),
    form_line(24, 17, "< 1", r.dep_under1[5]),
    form_line(31, 17, "SSN", r.dep_ssn[5]),
    form_line(47, 17, "Rel'ship", r.dep_relationship[5]),
    form_line(66, 17, "Mos in home", r.dep_months[5]),
    form_line(1, 19, "Number of children line 6c who lived with you", r.dep_lived_count),
    form_line(1, 21, "Number of children who didn't live with you..", r.dep_away_count),
    form_line(1, 23, "Number of other dependents, line 6c..........", r.dep_other_count),
    form_line(2, 25, "X here if child didn't live with you & is claimed under pre-85 agreement",
              r.f1040_6d),
    END_OF_TABLE,
};

// Form 1040 screen 2: income, lines 7 to 17
constinit const FieldDesc form1040_screen2[] = {
    form_line(1, 1, "INCOME"),
    form_line(1, 3, "7   Wages, salaries, tips, etc....................................",
              r.f1040_7),
    form_line(1, 5, "8a  Taxable interest income.......................................",
              r.f1040_8a, F2Opens::schedule_b_interest),
    form_line(5, 6, "(if over $400, press F2 and complete Sch B)"),
    form_line(1, 7, " b  Tax-exempt interest income.....................", r.f1040_8b),
    form_line(1, 8, "9   Dividend income...............................................", r.f1040_9,
              F2Opens::schedule_b_dividends),
    form_line(5, 9, "(if over $400, press F2 and complete Sch B)"),
    form_line(1, 10, "10  Taxable refunds of state & local income taxes.................",
              r.f1040_10),
    form_line(1, 12, "11  Alimony received..............................................",
              r.f1040_11),
    form_line(1, 14, "12  Business income (or loss)..(press F2 and complete Sch C)......",
              r.f1040_12),
    form_line(1, 16, "13  Capital gain (or loss)..(press F2 and complete Sch D).........",
              r.f1040_13),
    form_line(1, 18, "14  Capital gain distribution not reported on line 13.............",
              r.f1040_14),
    form_line(1, 20, "15  Other gains (or losses)..(press F2 and complete form 4797)....",
              r.f1040_15),
    form_line(1, 22, "16a Total IRA distributions...", r.f1040_16a),
    form_line(44, 22, "16b Taxable amount.....", r.f1040_16b),
    form_line(1, 24, "17a Total pensions & annuities", r.f1040_17a),
    form_line(44, 24, "17b Taxable amount.....", r.f1040_17b),
    END_OF_TABLE,
};

// Form 1040 screen 3: income lines 18 to 22 and adjustments
constinit const FieldDesc form1040_screen3[] = {
    form_line(1, 1, "18  Rents, royalties, partnerships, estates income................",
              r.f1040_18),
    form_line(5, 2, "(press F2 and complete Sch E)"),
    form_line(1, 3, "19  Farm income  (or loss)..press F2 and complete Sch F)..........",
              r.f1040_19),
    form_line(1, 5, "20  Unemployment compensation.....................................",
              r.f1040_20),
    form_line(1, 7, "21a Social security benefits (we calculate taxable amount)........",
              r.f1040_21a),
    form_line(1, 9, "22  Other income. Type.........", r.f1040_22_type),
    form_line(44, 9, "Amount.................", r.f1040_22),
    form_line(1, 13, "ADJUSTMENTS"),
    form_line(1, 15, "23a Your IRA deduction..............................", r.f1040_24a),
    form_line(5, 16, "(press F2 to calculate maximum deduction)"),
    form_line(1, 17, "23b Spouse IRA deduction............................", r.f1040_24b),
    form_line(1, 19, "24  Keogh plan & self-employed SEP deduction........", r.f1040_27),
    form_line(1, 21, "25  Penalty on early withdrawal of savings..........", r.f1040_28),
    form_line(1, 23, "26  Alimony paid.  Recipient's SSN...", r.alimony_ssn),
    form_line(52, 23, "...............", r.f1040_29),
    END_OF_TABLE,
};

// Form 1040 screen 4: deductions and other taxes
constinit const FieldDesc form1040_screen4[] = {
    form_line(1, 1, "DEDUCTIONS (Press F2 to calculate itemized deductions on Sch A)",
              r.deductions_heading, F2Opens::schedule_a),
    form_line(1, 2, "27 Check if:  You are 65+ >", r.age65_you),
    form_line(33, 2, "You are blind >", r.blind_you),
    form_line(15, 3, "Spouse is 65+ >", r.age65_spouse),
    form_line(32, 3, "Spouse is blind >", r.blind_spouse),
    form_line(1, 4, "  b If someone can claim you as a dependent, check here.......", r.f1040_33b),
    form_line(1, 5, "  c If married filing separately, and spouse itemizes, or"),
    form_line(5, 6, "    you are a dual status alien, check here...............", r.f1040_33c),
    form_line(1, 8, "OTHER TAXES"),
    form_line(1, 10, "28  Self-employment tax...........................................",
              r.f1040_47),
    form_line(5, 11, "(press F2 to complete Sch SE)"),
    form_line(1, 13, "29  Alternative minimum tax from form 6251........................",
              r.f1040_48),
    form_line(1, 15, "30a Recapture tax from form 4255 (Recapture investment credit)....",
              r.recapture_4255),
    form_line(1, 17, "  b Recapture tax from form 8611..................................",
              r.recapture_8611),
    form_line(1, 19, "  c Recapture tax from form 8828..................................",
              r.recapture_8828),
    form_line(1, 21, "31  SS tax on tip income not reported to employer (form 4137).....",
              r.f1040_50),
    form_line(1, 23, "32  Tax on IRA or qualified retirement plan (from form 5329)......",
              r.f1040_51),
    form_line(1, 25, "33  Advance earned income credit payments, from W-2...............",
              r.f1040_52),
    END_OF_TABLE,
};

// Form 1040 screen 5: additional taxes and credits
constinit const FieldDesc form1040_screen5[] = {
    form_line(1, 1, "ADDITIONAL TAXES"),
    form_line(1, 3, "34  Amount of tax from form 4970 (Trust accumulations)............",
              r.tax_4970),
    form_line(1, 5, "35  Amount of tax from form 4972 (Lump sum distributions).........",
              r.tax_4972),
    form_line(1, 7, "CREDITS"),
    form_line(1, 9, "36  Child and dependent care credit...............................",
              r.f1040_41),
    form_line(5, 10, "(press F2 to complete form 2441)"),
    form_line(1, 12, "37  Credit for elderly or disabled................................",
              r.f1040_42),
    form_line(5, 13, "(press F2 to complete Sch R)"),
    form_line(1, 15, "38  Foreign tax credit (press F2 to complete form 1116)...........",
              r.f1040_43),
    form_line(1, 17, "39  Form 3800 credit (General business credit)....................",
              r.credit_3800),
    form_line(1, 19, "40  Form 8396 credit (Mortgage interest credit)...................",
              r.credit_8396),
    form_line(1, 21, "41  Form 8801 credit (Prior year minimum tax credit)..............",
              r.credit_8801),
    form_line(1, 23, "42  Other credit..................................................",
              r.credit_other),
    form_line(5, 25, "(from form", r.credit_other_form),
    form_line(22, 25, ")"),
    END_OF_TABLE,
};

// Form 1040 screen 6: payments
constinit const FieldDesc form1040_screen6[] = {
    form_line(1, 1, "PAYMENTS"),
    form_line(1, 3, "43  Federal income tax withheld...................................",
              r.f1040_54),
    form_line(5, 4, "(If any is from form 1099, check here", r.withheld_1099),
    form_line(44, 4, ")"),
    form_line(1, 6, "44  1991 estimated tax pymts + amt from 1990 return...............",
              r.f1040_55),
    form_line(1, 8, "45  Earned income credit..........................................",
              r.f1040_56),
    form_line(5, 9, "(press F2 to complete Sch EIC)"),
    form_line(1, 11, "46  Amount paid with form 4868 (extension request)................",
              r.f1040_57),
    form_line(1, 13, "47  Excess SS tax and RRTA tax withheld...........................",
              r.f1040_58),
    form_line(1, 15, "48  Other payments................................................",
              r.f1040_59),
    form_line(5, 16, "From form (2439,4136)", r.fuel_credit_form),
    END_OF_TABLE,
};

// Schedule A screen 0: medical and dental expenses, taxes
constinit const FieldDesc scha_screen0[] = {
    schedule_line(16, 1, "SCHEDULE A (FORM 1040)        ITEMIZED DEDUCTIONS"),
    schedule_line(6, 8, "_______MEDICAL AND DENTAL EXPENSES"),
    schedule_line(13, 10, "Medical and dental expenses ..............", r.medical_expenses),
    schedule_line(6, 15, "_______TAXES"),
    schedule_line(13, 17, "State and local income taxes..............", r.scha_5),
    schedule_line(13, 19, "Real estate taxes.........................", r.scha_6),
    schedule_line(13, 21, "Other taxes (List):"),
    schedule_line(8, 22, "Name", r.scha_7_name),
    schedule_line(52, 22, "Amt", r.scha_7),
    END_OF_TABLE,
};

// Schedule A screen 1: interest paid, gifts to charity
constinit const FieldDesc scha_screen1[] = {
    schedule_line(6, 1, "_______INTEREST PAID"),
    schedule_line(13, 2, "Home mortgage interest (from 1098)........", r.scha_9a),
    schedule_line(13, 4, "Other deductible home mortgage interest."),
    schedule_line(13, 5, "If paid to individual,name & address:"),
    schedule_line(12, 6, "", r.scha_9b_payee),
    schedule_line(55, 6, "", r.scha_9b),
    schedule_line(13, 8, "Deductible points.........................", r.scha_10),
    schedule_line(13, 10, "Deductible investment interest (attach 4952"),
    schedule_line(13, 11, "if required)..............................", r.scha_11),
    schedule_line(6, 17, "_______GIFTS TO CHARITY"),
    schedule_line(13, 19, "Contributions by cash or check............", r.scha_13),
    schedule_line(13, 21, "Other than cash/check (8283 if $500+).....", r.scha_14),
    schedule_line(13, 23, "Carryover from prior year.................", r.scha_15),
    END_OF_TABLE,
};

// Schedule A screen 2: casualty, moving, job and miscellaneous deductions
constinit const FieldDesc scha_screen2[] = {
    schedule_line(6, 3, "_______CASUALTY AND THEFT LOSSES"),
    schedule_line(13, 5, "Casualty or theft loss(es)(Attach 4684)...", r.casualty_loss),
    schedule_line(6, 8, "_______MOVING EXPENSES"),
    schedule_line(13, 10, "Moving expenses (Attach 3903 or 3903F)....", r.moving_expense),
    schedule_line(6, 12, "_______JOB EXPENSES AND MOST OTHER MISCELLANEOUS DEDUCTIONS_"),
    schedule_line(13, 14, "Unreimbursed employee exp from 2106.......", r.scha_19),
    schedule_line(13, 16, "Other misc expenses subject to 2% AGI limit."),
    schedule_line(13, 17, "List Type and Amount:"),
    schedule_line(8, 18, "Type", r.scha_20_type),
    schedule_line(52, 18, "Amt", r.scha_20),
    schedule_line(6, 20, "_______OTHER MISC DEDUCTIONS   (not subject to AGI limit)"),
    schedule_line(13, 22, "Gambling losses...........................", r.gambling_losses),
    schedule_line(13, 24, "Other.  List type & amount:"),
    schedule_line(8, 25, "Type", r.scha_25_type),
    schedule_line(52, 25, "Amt", r.scha_25_other),
    END_OF_TABLE,
};

// Schedule B screen 0: Part I, interest income
constinit const FieldDesc schb_screen0[] = {
    schedule_line(15, 1, "SCHEDULE B (FORM 1040) INTEREST AND DIVIDEND INCOME"),
    schedule_line(6, 5, "_______PART I  INTEREST INCOME"),
    schedule_line(13, 7, "Interest income from seller-financed mortgage:"),
    schedule_line(13, 9, "List name of payer -", r.schb_sf_payer),
    schedule_line(52, 9, "Amt", r.schb_sf_amount),
    schedule_line(13, 11, "List other interest income:"),
    schedule_line(8, 12, "Name", r.schb_int_payer[0]),
    schedule_line(52, 12, "Amt", r.schb_int_amount[0]),
    schedule_line(8, 14, "Name", r.schb_int_payer[1]),
    schedule_line(52, 14, "Amt", r.schb_int_amount[1]),
    schedule_line(8, 16, "Name", r.schb_int_payer[2]),
    schedule_line(52, 16, "Amt", r.schb_int_amount[2]),
    schedule_line(8, 18, "Name", r.schb_int_payer[3]),
    schedule_line(52, 18, "Amt", r.schb_int_amount[3]),
    schedule_line(8, 20, "Name", r.schb_int_payer[4]),
    schedule_line(52, 20, "Amt", r.schb_int_amount[4]),
    schedule_line(13, 22, "Enter excludable savings bond interest from 8815,"),
    schedule_line(13, 23, "line 14. Attach Form 8815 to Form 1040....", r.schb_3),
    END_OF_TABLE,
};

// Schedule B screen 1: Part II, dividend income
constinit const FieldDesc schb_screen1[] = {
    schedule_line(6, 3, "_______PART II DIVIDEND INCOME"),
    schedule_line(13, 5, "Dividend income.  List name of payer:"),
    schedule_line(8, 6, "Name", r.schb_div_payer[0]),
    schedule_line(52, 6, "Amt", r.schb_div_amount[0]),
    schedule_line(8, 8, "Name", r.schb_div_payer[1]),
    schedule_line(52, 8, "Amt", r.schb_div_amount[1]),
    schedule_line(8, 10, "Name", r.schb_div_payer[2]),
    schedule_line(52, 10, "Amt", r.schb_div_amount[2]),
    schedule_line(8, 12, "Name", r.schb_div_payer[3]),
    schedule_line(52, 12, "Amt", r.schb_div_amount[3]),
    schedule_line(8, 14, "Name", r.schb_div_payer[4]),
    schedule_line(52, 14, "Amt", r.schb_div_amount[4]),
    schedule_line(13, 16, "Capital gain distributions. To Sch D......", r.schb_7),
    schedule_line(13, 18, "Nontaxable distributions..................", r.schb_8),
    END_OF_TABLE,
};

// Schedule B screen 2: Part III, foreign accounts and trusts
constinit const FieldDesc schb_screen2[] = {
    schedule_line(6, 3, "_______PART III FOREIGN ACCOUNTS AND FOREIGN TRUSTS"),
    schedule_line(13, 6, "During 1990, did you have an interest in or a signature"),
    schedule_line(13, 7, "or other authority over a financial account in a foreign"),
    schedule_line(13, 8, "country (such as a bank account, securities account, or YES  NO"),
    schedule_line(13, 9, "other financial account)?...............................[",
                  r.schb_11a_yes),
    schedule_line(72, 9, "] [", r.schb_11a_no),
    schedule_line(77, 9, "]"),
    schedule_line(13, 11, "If yes, enter the name of the foreign country:"),
    schedule_line(12, 12, "", r.schb_11b),
    schedule_line(13, 14, "Were you the grantor of, or transferor to, a foreign"),
    schedule_line(13, 15, "trust that existed during 1990, whether or not you have"),
    schedule_line(13, 16, "any beneficial interest in it?  If yes, you may have to"),
    schedule_line(13, 17, "file 3520, 3520A, or 926................................[",
                  r.schb_12_yes),
    schedule_line(72, 17, "] [", r.schb_12_no),
    schedule_line(77, 17, "]"),
    END_OF_TABLE,
};

} // namespace

// The seven Form 1040 tables in the order they are paged through, index 0 being the heading and
// filing-status screen. Each entry is a table that ends at END_OF_TABLE, so its length is found by
// walking to the sentinel, not stored here.
constinit const ScreenTable form1040_screens[7] = {
    form1040_screen0, form1040_screen1, form1040_screen2, form1040_screen3,
    form1040_screen4, form1040_screen5, form1040_screen6,
};
// Schedule A's three tables, medical and taxes first, then interest and gifts, then casualty,
// moving and miscellaneous deductions.
constinit const ScreenTable scha_screens[3] = {scha_screen0, scha_screen1, scha_screen2};
// Schedule B's three tables, one per part: interest, dividends, foreign accounts and trusts.
constinit const ScreenTable schb_screens[3] = {schb_screen0, schb_screen1, schb_screen2};

// Worksheet ws_dependent_table: dependent standard deduction
constinit const FieldDesc ws_dependent_table[] = {
    worksheet_line(10, 1, "You  checked the box  indicating you can be claimed as"),
    worksheet_line(10, 2, "a  dependent by another individual.  To  calculate your"),
    worksheet_line(10, 3, "standard deduction, we need some additional information."),
    worksheet_line(10, 5, "Ordinarily  excluded from  the  1040, please  enter the "),
    worksheet_line(10, 6, "following information if it applies to you:"),
    worksheet_line(10, 9, "Disability income received............................ ",
                   r.ws_disability_income),
    worksheet_line(10, 11, "Rental value of a parsonage........................... ",
                   r.ws_parsonage),
    worksheet_line(10, 13, "Value of meals and lodging furnished to you for the "),
    worksheet_line(10, 14, "convenience of your employer.......................... ",
                   r.ws_meals_lodging),
    worksheet_line(10, 16, "For military personnel:           Nontaxable quarters,"),
    worksheet_line(10, 17, "allowances and subsistence allowances................. ",
                   r.ws_military),
    worksheet_line(10, 20, "If you don't need this screen to reappear, put an X here...... ",
                   r.ws_dep_skip),
    worksheet_line(15, 21, "(If you mark this box, this screen will not appear again)"),
    worksheet_line(20, 25, "     < PRESS ESCAPE TO EXIT >"),
    END_OF_TABLE,
};

// Worksheet ws_ss_table: taxable social security benefits
constinit const FieldDesc ws_ss_table[] = {
    worksheet_line(3, 3, "We'll calculate the taxable portion of your social security benefits."),
    worksheet_line(3, 4, "To do so, we need the following information, if it applies:"),
    worksheet_line(5, 6, "If married filing separately, did you live with your spouse"),
    worksheet_line(5, 7, "at any time during the year?  YES [", r.ws_ss_lived_yes),
    worksheet_line(43, 7, "]  NO [", r.ws_ss_lived_no),
    worksheet_line(53, 7, "]"),
    worksheet_line(5, 9, "Amount, if any, of savings bonds proceeds used to pay for"),
    worksheet_line(5, 10, "higher education excluded from income on 1040(Code Sec 135)"),
    worksheet_line(5, 11, "Code Sec 135 exclusion.................... ", r.excl_sec135),
    worksheet_line(5, 13, "Amount, if any, of foreign earned income and housing costs"),
    worksheet_line(5, 14, "excluded from income on 1040(Code Sec 911)"),
    worksheet_line(5, 15, "Code Sec 911 exclusion.................... ", r.excl_sec911),
    worksheet_line(5, 17, "Amount, if any, of income from Guam, American Samoa, and"),
    worksheet_line(5, 18, "the Northern Mariana Islands excluded on 1040(Code Sec 931)"),
    worksheet_line(5, 19, "Code Sec 931 exclusion.................... ", r.excl_sec931),
    worksheet_line(5, 21, "Amount, if any, of income from sources within Puerto Rico"),
    worksheet_line(5, 22, "excluded on 1040(Code Sec 933)"),
    worksheet_line(5, 23, "Code Sec 933 exclusion.................... ", r.excl_sec933),
    worksheet_line(5, 25, "If you don't need this screen to appear again, place an X here ",
                   r.ws_ss_skip),
    END_OF_TABLE,
};

// Worksheet ws_seh_table: self-employed health insurance
constinit const FieldDesc ws_seh_table[] = {
    worksheet_line(5, 3, "Since you were self-employed in 1991, you are allowed"),
    worksheet_line(5, 5, "a deduction for any health insurance premiums you paid for"),
    worksheet_line(5, 7, "you and your family arising from these earnings.  25% of"),
    worksheet_line(5, 9, "the amount of the premium up to the amount of your earnings"),
    worksheet_line(5, 11, "is allowed as a deduction on the 1040.  Any remaining amount"),
    worksheet_line(5, 13, "is allowed as a medical expense on SchA.  Enter the amount of"),
    worksheet_line(5, 15, "any health insurance premiums you paid in 1991 and we'll make"),
    worksheet_line(5, 17, "these calculations for you."),
    worksheet_line(5, 19, "SELF-EMPLOYED HEALTH INSURANCE PREMIUMS.............",
                   r.se_health_premiums),
    worksheet_line(5, 21, "If you don't need this screen to appear again, put an X here",
                   r.ws_seh_skip),
    END_OF_TABLE,
};

namespace {

// Every one of the sixteen screens with a title for people, in the order Form 1040, Schedule A,
// Schedule B, worksheets. The titles count screens from 1 while the table names count from 0:
// form1040_screen0 is titled Form 1040 screen 1. This array is the only list that includes the
// three worksheet tables alongside the others, so screen_title_of can find a worksheet field only
// because they are listed here.
constinit const NamedScreen named_screens[] = {
    {"Form 1040 screen 1: heading, names, address, campaign fund, filing status", form1040_screen0},
    {"Form 1040 screen 2: exemptions and dependents", form1040_screen1},
    {"Form 1040 screen 3: income, lines 7 to 17", form1040_screen2},
    {"Form 1040 screen 4: income, lines 18 to 22, and adjustments", form1040_screen3},
    {"Form 1040 screen 5: deductions and other taxes", form1040_screen4},
    {"Form 1040 screen 6: additional taxes and credits", form1040_screen5},
    {"Form 1040 screen 7: payments", form1040_screen6},
    {"Schedule A screen 1: medical and dental expenses, taxes", scha_screen0},
    {"Schedule A screen 2: interest paid, gifts to charity", scha_screen1},
    {"Schedule A screen 3: casualty, moving, job and miscellaneous deductions", scha_screen2},
    {"Schedule B screen 1: Part I, interest income", schb_screen0},
    {"Schedule B screen 2: Part II, dividend income", schb_screen1},
    {"Schedule B screen 3: Part III, foreign accounts and foreign trusts", schb_screen2},
    {"Worksheet: dependent's standard deduction", ws_dependent_table},
    {"Worksheet: taxable social security benefits", ws_ss_table},
    {"Worksheet: self-employed health insurance", ws_seh_table},
};

} // namespace

// The array has static storage, so the returned span stays valid for the whole run; it gives each
// screen's title and table in the order above.
std::span<const NamedScreen> all_screens() {
    // The array converts to a span of its full length, sixteen entries.
    return named_screens;
}

const char* screen_title_of(const char* target) {
    // The outer loop runs over the titled screens, the inner one over records until the sentinel's
    // column 0.
    for (const NamedScreen& s : named_screens)
        for (const FieldDesc* f = s.table; f->col != 0; ++f)
            if (f->width != 0 && f->target == target)
                return s.title;
    // No screen has an input record with this target, as for a field that only the computation
    // writes or that no screen offers; callers must test for nullptr before using the title.
    return nullptr;
}
