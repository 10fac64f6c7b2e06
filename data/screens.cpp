// The sixteen data-entry screens as constant tables: seven for Form 1040, three each for
// Schedules A and B, and three pop-up worksheets.
//
// Each record puts a label at (col, row); its input area starts one column after the label's
// end and is `width` cells wide (0: display only). Targets are fields of the global return
// record; display-only records share one empty text that nothing writes. The colours are
// those of the record's group: Form 1040 green labels on black, Schedules black on yellow,
// worksheets black on light grey, every input area black on light grey. Labels keep their
// exact spacing: the input positions and the field indexes that the editor and the navigator
// use follow from them.
#include "data/screens.h"

#include "data/tax_return.h"

namespace {

// PC text colours.
constexpr int16_t BLACK = 0;
constexpr int16_t GREEN = 2;
constexpr int16_t LIGHT_GREY = 7;
constexpr int16_t YELLOW = 14;

// The return record, whose fields are the targets.
constexpr TaxReturn& r = tax_return;

// The target of every display-only record: empty for the whole run.
char no_target[1] = "";

constexpr FieldDesc form_line(int16_t col, int16_t row, const char* label, char* target,
                              int16_t width) {
    return {col, row, label, target, width, GREEN, BLACK, BLACK, LIGHT_GREY};
}

constexpr FieldDesc schedule_line(int16_t col, int16_t row, const char* label, char* target,
                                  int16_t width) {
    return {col, row, label, target, width, BLACK, YELLOW, BLACK, LIGHT_GREY};
}

constexpr FieldDesc worksheet_line(int16_t col, int16_t row, const char* label, char* target,
                                   int16_t width) {
    return {col, row, label, target, width, BLACK, LIGHT_GREY, BLACK, LIGHT_GREY};
}

constexpr FieldDesc END_OF_TABLE = {0, 0, nullptr, nullptr, 0, 0, 0, 0, 0};

// Form 1040 screen 0: heading, names, address, campaign fund, filing status
constinit const FieldDesc form1040_screen0[] = {
    {32, 1, "1991 KORVA  1040", no_target, 0, BLACK, LIGHT_GREY, BLACK, LIGHT_GREY}, // the title
    form_line(1, 2, "For year Jan1-Dec31, 1991 or other tax year, beg", r.year_begin, 6),
    form_line(58, 2, ",1991,end", r.year_end, 6),
    form_line(76, 2, "19", r.year_end_yy, 2),
    form_line(1, 4, "First name & initial ", r.first_name, 19),
    form_line(42, 4, "Last", r.last_name, 18),
    form_line(65, 4, "SS#", r.ssn, 12),
    form_line(1, 6, "Spouse first name & I", r.spouse_first_name, 19),
    form_line(42, 6, "Last", r.spouse_last_name, 18),
    form_line(65, 6, "SS#", r.spouse_ssn, 12),
    form_line(9, 8, "Home Address ", r.home_address, 46),
    form_line(5, 10, "City, State, Zip ", r.city_state_zip, 46),
    form_line(72, 10, "YES  NO", no_target, 0),
    form_line(1, 12, "PRESIDENTIAL ELECTION                 Do you want $1 to go to this fund?",
              r.pec_you_yes, 1),
    form_line(76, 12, "", r.pec_you_no, 1),
    form_line(14, 14, "CAMPAIGN       Does your spouse want $1 to go to this fund?",
              r.pec_spouse_yes, 1),
    form_line(76, 14, "", r.pec_spouse_no, 1),
    form_line(1, 15, "FILING", no_target, 0),
    form_line(1, 16, "STATUS", no_target, 0),
    form_line(2, 17, "[", r.status_single, 1),
    form_line(6, 17, "] Single", no_target, 0),
    form_line(2, 19, "[", r.status_joint, 1),
    form_line(6, 19, "] Married filing jointly", no_target, 0),
    form_line(2, 21, "[", r.status_separate, 1),
    form_line(6, 21, "] Married, filing separate - Spouse name (SS # above)",
              r.separate_spouse_name, 21),
    form_line(2, 23, "[", r.status_hoh, 1),
    form_line(6, 23, "] Head of household: name of child if not dependent  ", r.hoh_child_name, 21),
    form_line(2, 25, "[", r.status_widow, 1),
    form_line(6, 25, "] Qualifying widow(er) - year spouse died 19", r.widow_year, 2),
    END_OF_TABLE,
};

// Form 1040 screen 1: exemptions and dependents
constinit const FieldDesc form1040_screen1[] = {
    form_line(1, 1, "EXEMPTIONS", no_target, 0),
    form_line(1, 2, "6a [", r.f1040_6a, 1),
    form_line(8, 2, "] Yourself (dependent check box line 27b)", no_target, 0),
    form_line(2, 4, "b [", r.f1040_6b, 1),
    form_line(8, 4, "] Spouse", no_target, 0),
    form_line(2, 6, "c DEPENDENTS", no_target, 0),
    form_line(1, 7, "Name", r.dep_name[0], 18),
    form_line(24, 7, "< 1", r.dep_under1[0], 1),
    form_line(31, 7, "SSN", r.dep_ssn[0], 12),
    form_line(47, 7, "Rel'ship", r.dep_relationship[0], 10),
    form_line(66, 7, "Mos in home", r.dep_months[0], 2),
    form_line(1, 9, "Name", r.dep_name[1], 18),
    form_line(24, 9, "< 1", r.dep_under1[1], 1),
    form_line(31, 9, "SSN", r.dep_ssn[1], 12),
    form_line(47, 9, "Rel'ship", r.dep_relationship[1], 10),
    form_line(66, 9, "Mos in home", r.dep_months[1], 2),
    form_line(1, 11, "Name", r.dep_name[2], 18),
    form_line(24, 11, "< 1", r.dep_under1[2], 1),
    form_line(31, 11, "SSN", r.dep_ssn[2], 12),
    form_line(47, 11, "Rel'ship", r.dep_relationship[2], 10),
    form_line(66, 11, "Mos in home", r.dep_months[2], 2),
    form_line(1, 13, "Name", r.dep_name[3], 18),
    form_line(24, 13, "< 1", r.dep_under1[3], 1),
    form_line(31, 13, "SSN", r.dep_ssn[3], 12),
    form_line(47, 13, "Rel'ship", r.dep_relationship[3], 10),
    form_line(66, 13, "Mos in home", r.dep_months[3], 2),
    form_line(1, 15, "Name", r.dep_name[4], 18),
    form_line(24, 15, "< 1", r.dep_under1[4], 1),
    form_line(31, 15, "SSN", r.dep_ssn[4], 12),
    form_line(47, 15, "Rel'ship", r.dep_relationship[4], 10),
    form_line(66, 15, "Mos in home", r.dep_months[4], 2),
    form_line(1, 17, "Name", r.dep_name[5], 18),
    form_line(24, 17, "< 1", r.dep_under1[5], 1),
    form_line(31, 17, "SSN", r.dep_ssn[5], 12),
    form_line(47, 17, "Rel'ship", r.dep_relationship[5], 10),
    form_line(66, 17, "Mos in home", r.dep_months[5], 2),
    form_line(1, 19, "Number of children line 6c who lived with you", r.dep_lived_count, 1),
    form_line(1, 21, "Number of children who didn't live with you..", r.dep_away_count, 1),
    form_line(1, 23, "Number of other dependents, line 6c..........", r.dep_other_count, 1),
    form_line(2, 25, "X here if child didn't live with you & is claimed under pre-85 agreement",
              r.f1040_6d, 1),
    END_OF_TABLE,
};

// Form 1040 screen 2: income, lines 7 to 17
constinit const FieldDesc form1040_screen2[] = {
    form_line(1, 1, "INCOME", no_target, 0),
    form_line(1, 3, "7   Wages, salaries, tips, etc....................................", r.f1040_7,
              10),
    form_line(1, 5, "8a  Taxable interest income.......................................",
              r.f1040_8a, 10),
    form_line(5, 6, "(if over $400, press F2 and complete Sch B)", no_target, 0),
    form_line(1, 7, " b  Tax-exempt interest income.....................", r.f1040_8b, 10),
    form_line(1, 8, "9   Dividend income...............................................", r.f1040_9,
              10),
    form_line(5, 9, "(if over $400, press F2 and complete Sch B)", no_target, 0),
    form_line(1, 10, "10  Taxable refunds of state & local income taxes.................",
              r.f1040_10, 10),
    form_line(1, 12, "11  Alimony received..............................................",
              r.f1040_11, 10),
    form_line(1, 14, "12  Business income (or loss)..(press F2 and complete Sch C)......",
              r.f1040_12, 10),
    form_line(1, 16, "13  Capital gain (or loss)..(press F2 and complete Sch D).........",
              r.f1040_13, 10),
    form_line(1, 18, "14  Capital gain distribution not reported on line 13.............",
              r.f1040_14, 10),
    form_line(1, 20, "15  Other gains (or losses)..(press F2 and complete form 4797)....",
              r.f1040_15, 10),
    form_line(1, 22, "16a Total IRA distributions...", r.f1040_16a, 10),
    form_line(44, 22, "16b Taxable amount.....", r.f1040_16b, 10),
    form_line(1, 24, "17a Total pensions & annuities", r.f1040_17a, 10),
    form_line(44, 24, "17b Taxable amount.....", r.f1040_17b, 10),
    END_OF_TABLE,
};

// Form 1040 screen 3: income lines 18 to 22 and adjustments
constinit const FieldDesc form1040_screen3[] = {
    form_line(1, 1, "18  Rents, royalties, partnerships, estates income................",
              r.f1040_18, 10),
    form_line(5, 2, "(press F2 and complete Sch E)", no_target, 0),
    form_line(1, 3, "19  Farm income  (or loss)..press F2 and complete Sch F)..........",
              r.f1040_19, 10),
    form_line(1, 5, "20  Unemployment compensation.....................................",
              r.f1040_20, 10),
    form_line(1, 7, "21a Social security benefits (we calculate taxable amount)........",
              r.f1040_21a, 10),
    form_line(1, 9, "22  Other income. Type.........", r.f1040_22_type, 9),
    form_line(44, 9, "Amount.................", r.f1040_22, 10),
    form_line(1, 13, "ADJUSTMENTS", no_target, 0),
    form_line(1, 15, "23a Your IRA deduction..............................", r.f1040_24a, 10),
    form_line(5, 16, "(press F2 to calculate maximum deduction)", no_target, 0),
    form_line(1, 17, "23b Spouse IRA deduction............................", r.f1040_24b, 10),
    form_line(1, 19, "24  Keogh plan & self-employed SEP deduction........", r.f1040_27, 10),
    form_line(1, 21, "25  Penalty on early withdrawal of savings..........", r.f1040_28, 10),
    form_line(1, 23, "26  Alimony paid.  Recipient's SSN...", r.alimony_ssn, 12),
    form_line(52, 23, "...............", r.f1040_29, 10),
    END_OF_TABLE,
};

// Form 1040 screen 4: deductions and other taxes
constinit const FieldDesc form1040_screen4[] = {
    form_line(1, 1, "DEDUCTIONS (Press F2 to calculate itemized deductions on Sch A)",
              r.deductions_heading, 1),
    form_line(1, 2, "27 Check if:  You are 65+ >", r.age65_you, 1),
    form_line(33, 2, "You are blind >", r.blind_you, 1),
    form_line(15, 3, "Spouse is 65+ >", r.age65_spouse, 1),
    form_line(32, 3, "Spouse is blind >", r.blind_spouse, 1),
    form_line(1, 4, "  b If someone can claim you as a dependent, check here.......", r.f1040_33b,
              1),
    form_line(1, 5, "  c If married filing separately, and spouse itemizes, or", no_target, 0),
    form_line(5, 6, "    you are a dual status alien, check here...............", r.f1040_33c, 1),
    form_line(1, 8, "OTHER TAXES", no_target, 0),
    form_line(1, 10, "28  Self-employment tax...........................................",
              r.f1040_47, 10),
    form_line(5, 11, "(press F2 to complete Sch SE)", no_target, 0),
    form_line(1, 13, "29  Alternative minimum tax from form 6251........................",
              r.f1040_48, 10),
    form_line(1, 15, "30a Recapture tax from form 4255 (Recapture investment credit)....",
              r.recapture_4255, 10),
    form_line(1, 17, "  b Recapture tax from form 8611..................................",
              r.recapture_8611, 10),
    form_line(1, 19, "  c Recapture tax from form 8828..................................",
              r.recapture_8828, 10),
    form_line(1, 21, "31  SS tax on tip income not reported to employer (form 4137).....",
              r.f1040_50, 10),
    form_line(1, 23, "32  Tax on IRA or qualified retirement plan (from form 5329)......",
              r.f1040_51, 10),
    form_line(1, 25, "33  Advance earned income credit payments, from W-2...............",
              r.f1040_52, 10),
    END_OF_TABLE,
};

// Form 1040 screen 5: additional taxes and credits
constinit const FieldDesc form1040_screen5[] = {
    form_line(1, 1, "ADDITIONAL TAXES", no_target, 0),
    form_line(1, 3, "34  Amount of tax from form 4970 (Trust accumulations)............",
              r.tax_4970, 10),
    form_line(1, 5, "35  Amount of tax from form 4972 (Lump sum distributions).........",
              r.tax_4972, 10),
    form_line(1, 7, "CREDITS", no_target, 0),
    form_line(1, 9, "36  Child and dependent care credit...............................",
              r.f1040_41, 10),
    form_line(5, 10, "(press F2 to complete form 2441)", no_target, 0),
    form_line(1, 12, "37  Credit for elderly or disabled................................",
              r.f1040_42, 10),
    form_line(5, 13, "(press F2 to complete Sch R)", no_target, 0),
    form_line(1, 15, "38  Foreign tax credit (press F2 to complete form 1116)...........",
              r.f1040_43, 10),
    form_line(1, 17, "39  Form 3800 credit (General business credit)....................",
              r.credit_3800, 10),
    form_line(1, 19, "40  Form 8396 credit (Mortgage interest credit)...................",
              r.credit_8396, 10),
    form_line(1, 21, "41  Form 8801 credit (Prior year minimum tax credit)..............",
              r.credit_8801, 10),
    form_line(1, 23, "42  Other credit..................................................",
              r.credit_other, 10),
    form_line(5, 25, "(from form", r.credit_other_form, 5),
    form_line(22, 25, ")", no_target, 0),
    END_OF_TABLE,
};

// Form 1040 screen 6: payments
constinit const FieldDesc form1040_screen6[] = {
    form_line(1, 1, "PAYMENTS", no_target, 0),
    form_line(1, 3, "43  Federal income tax withheld...................................",
              r.f1040_54, 10),
    form_line(5, 4, "(If any is from form 1099, check here", r.withheld_1099, 1),
    form_line(44, 4, ")", no_target, 0),
    form_line(1, 6, "44  1991 estimated tax pymts + amt from 1990 return...............",
              r.f1040_55, 10),
    form_line(1, 8, "45  Earned income credit..........................................",
              r.f1040_56, 10),
    form_line(5, 9, "(press F2 to complete Sch EIC)", no_target, 0),
    form_line(1, 11, "46  Amount paid with form 4868 (extension request)................",
              r.f1040_57, 10),
    form_line(1, 13, "47  Excess SS tax and RRTA tax withheld...........................",
              r.f1040_58, 10),
    form_line(1, 15, "48  Other payments................................................",
              r.f1040_59, 10),
    form_line(5, 16, "From form (2439,4136)", r.fuel_credit_form, 5),
    END_OF_TABLE,
};

// Schedule A screen 0: medical and dental expenses, taxes
constinit const FieldDesc scha_screen0[] = {
    schedule_line(16, 1, "SCHEDULE A (FORM 1040)        ITEMIZED DEDUCTIONS", no_target, 0),
    schedule_line(6, 8, "_______MEDICAL AND DENTAL EXPENSES", no_target, 0),
    schedule_line(13, 10, "Medical and dental expenses ..............", r.medical_expenses, 10),
    schedule_line(6, 15, "_______TAXES", no_target, 0),
    schedule_line(13, 17, "State and local income taxes..............", r.scha_5, 10),
    schedule_line(13, 19, "Real estate taxes.........................", r.scha_6, 10),
    schedule_line(13, 21, "Other taxes (List):", no_target, 0),
    schedule_line(8, 22, "Name", r.scha_7_name, 22),
    schedule_line(52, 22, "Amt", r.scha_7, 10),
    END_OF_TABLE,
};

// Schedule A screen 1: interest paid, gifts to charity
constinit const FieldDesc scha_screen1[] = {
    schedule_line(6, 1, "_______INTEREST PAID", no_target, 0),
    schedule_line(13, 2, "Home mortgage interest (from 1098)........", r.scha_9a, 10),
    schedule_line(13, 4, "Other deductible home mortgage interest.", no_target, 0),
    schedule_line(13, 5, "If paid to individual,name & address:", no_target, 0),
    schedule_line(12, 6, "", r.scha_9b_payee, 37),
    schedule_line(55, 6, "", r.scha_9b, 10),
    schedule_line(13, 8, "Deductible points.........................", r.scha_10, 10),
    schedule_line(13, 10, "Deductible investment interest (attach 4952", no_target, 0),
    schedule_line(13, 11, "if required)..............................", r.scha_11, 10),
    schedule_line(6, 17, "_______GIFTS TO CHARITY", no_target, 0),
    schedule_line(13, 19, "Contributions by cash or check............", r.scha_13, 10),
    schedule_line(13, 21, "Other than cash/check (8283 if $500+).....", r.scha_14, 10),
    schedule_line(13, 23, "Carryover from prior year.................", r.scha_15, 10),
    END_OF_TABLE,
};

// Schedule A screen 2: casualty, moving, job and miscellaneous deductions
constinit const FieldDesc scha_screen2[] = {
    schedule_line(6, 3, "_______CASUALTY AND THEFT LOSSES", no_target, 0),
    schedule_line(13, 5, "Casualty or theft loss(es)(Attach 4684)...", r.casualty_loss, 10),
    schedule_line(6, 8, "_______MOVING EXPENSES", no_target, 0),
    schedule_line(13, 10, "Moving expenses (Attach 3903 or 3903F)....", r.moving_expense, 10),
    schedule_line(6, 12, "_______JOB EXPENSES AND MOST OTHER MISCELLANEOUS DEDUCTIONS_", no_target,
                  0),
    schedule_line(13, 14, "Unreimbursed employee exp from 2106.......", r.scha_19, 10),
    schedule_line(13, 16, "Other misc expenses subject to 2% AGI limit.", no_target, 0),
    schedule_line(13, 17, "List Type and Amount:", no_target, 0),
    schedule_line(8, 18, "Type", r.scha_20_type, 36),
    schedule_line(52, 18, "Amt", r.scha_20, 10),
    schedule_line(6, 20, "_______OTHER MISC DEDUCTIONS   (not subject to AGI limit)", no_target, 0),
    schedule_line(13, 22, "Gambling losses...........................", r.gambling_losses, 10),
    schedule_line(13, 24, "Other.  List type & amount:", no_target, 0),
    schedule_line(8, 25, "Type", r.scha_25_type, 33),
    schedule_line(52, 25, "Amt", r.scha_25_other, 10),
    END_OF_TABLE,
};

// Schedule B screen 0: Part I, interest income
constinit const FieldDesc schb_screen0[] = {
    schedule_line(15, 1, "SCHEDULE B (FORM 1040) INTEREST AND DIVIDEND INCOME", no_target, 0),
    schedule_line(6, 5, "_______PART I  INTEREST INCOME", no_target, 0),
    schedule_line(13, 7, "Interest income from seller-financed mortgage:", no_target, 0),
    schedule_line(13, 9, "List name of payer -", r.schb_sf_payer, 17),
    schedule_line(52, 9, "Amt", r.schb_sf_amount, 10),
    schedule_line(13, 11, "List other interest income:", no_target, 0),
    schedule_line(8, 12, "Name", r.schb_int_payer[0], 38),
    schedule_line(52, 12, "Amt", r.schb_int_amount[0], 10),
    schedule_line(8, 14, "Name", r.schb_int_payer[1], 38),
    schedule_line(52, 14, "Amt", r.schb_int_amount[1], 10),
    schedule_line(8, 16, "Name", r.schb_int_payer[2], 38),
    schedule_line(52, 16, "Amt", r.schb_int_amount[2], 10),
    schedule_line(8, 18, "Name", r.schb_int_payer[3], 38),
    schedule_line(52, 18, "Amt", r.schb_int_amount[3], 10),
    schedule_line(8, 20, "Name", r.schb_int_payer[4], 38),
    schedule_line(52, 20, "Amt", r.schb_int_amount[4], 10),
    schedule_line(13, 22, "Enter excludable savings bond interest from 8815,", no_target, 0),
    schedule_line(13, 23, "line 14. Attach Form 8815 to Form 1040....", r.schb_3, 10),
    END_OF_TABLE,
};

// Schedule B screen 1: Part II, dividend income
constinit const FieldDesc schb_screen1[] = {
    schedule_line(6, 3, "_______PART II DIVIDEND INCOME", no_target, 0),
    schedule_line(13, 5, "Dividend income.  List name of payer:", no_target, 0),
    schedule_line(8, 6, "Name", r.schb_div_payer[0], 38),
    schedule_line(52, 6, "Amt", r.schb_div_amount[0], 10),
    schedule_line(8, 8, "Name", r.schb_div_payer[1], 38),
    schedule_line(52, 8, "Amt", r.schb_div_amount[1], 10),
    schedule_line(8, 10, "Name", r.schb_div_payer[2], 38),
    schedule_line(52, 10, "Amt", r.schb_div_amount[2], 10),
    schedule_line(8, 12, "Name", r.schb_div_payer[3], 38),
    schedule_line(52, 12, "Amt", r.schb_div_amount[3], 10),
    schedule_line(8, 14, "Name", r.schb_div_payer[4], 38),
    schedule_line(52, 14, "Amt", r.schb_div_amount[4], 10),
    schedule_line(13, 16, "Capital gain distributions. To Sch D......", r.schb_7, 10),
    schedule_line(13, 18, "Nontaxable distributions..................", r.schb_8, 10),
    END_OF_TABLE,
};

// Schedule B screen 2: Part III, foreign accounts and trusts
constinit const FieldDesc schb_screen2[] = {
    schedule_line(6, 3, "_______PART III FOREIGN ACCOUNTS AND FOREIGN TRUSTS", no_target, 0),
    schedule_line(13, 6, "During 1990, did you have an interest in or a signature", no_target, 0),
    schedule_line(13, 7, "or other authority over a financial account in a foreign", no_target, 0),
    schedule_line(13, 8, "country (such as a bank account, securities account, or YES  NO",
                  no_target, 0),
    schedule_line(13, 9, "other financial account)?...............................[",
                  r.schb_11a_yes, 1),
    schedule_line(72, 9, "] [", r.schb_11a_no, 1),
    schedule_line(77, 9, "]", no_target, 0),
    schedule_line(13, 11, "If yes, enter the name of the foreign country:", no_target, 0),
    schedule_line(12, 12, "", r.schb_11b, 40),
    schedule_line(13, 14, "Were you the grantor of, or transferor to, a foreign", no_target, 0),
    schedule_line(13, 15, "trust that existed during 1990, whether or not you have", no_target, 0),
    schedule_line(13, 16, "any beneficial interest in it?  If yes, you may have to", no_target, 0),
    schedule_line(13, 17, "file 3520, 3520A, or 926................................[",
                  r.schb_12_yes, 1),
    schedule_line(72, 17, "] [", r.schb_12_no, 1),
    schedule_line(77, 17, "]", no_target, 0),
    END_OF_TABLE,
};

} // namespace

constinit const ScreenTable form1040_screens[7] = {
    form1040_screen0, form1040_screen1, form1040_screen2, form1040_screen3,
    form1040_screen4, form1040_screen5, form1040_screen6,
};
constinit const ScreenTable scha_screens[3] = {scha_screen0, scha_screen1, scha_screen2};
constinit const ScreenTable schb_screens[3] = {schb_screen0, schb_screen1, schb_screen2};

// Worksheet ws_dependent_table: dependent standard deduction
constinit const FieldDesc ws_dependent_table[] = {
    worksheet_line(10, 1, "You  checked the box  indicating you can be claimed as", no_target, 0),
    worksheet_line(10, 2, "a  dependent by another individual.  To  calculate your", no_target, 0),
    worksheet_line(10, 3, "standard deduction, we need some additional information.", no_target, 0),
    worksheet_line(10, 5, "Ordinarily  excluded from  the  1040, please  enter the ", no_target, 0),
    worksheet_line(10, 6, "following information if it applies to you:", no_target, 0),
    worksheet_line(10, 9, "Disability income received............................ ",
                   r.ws_disability_income, 10),
    worksheet_line(10, 11, "Rental value of a parsonage........................... ",
                   r.ws_parsonage, 10),
    worksheet_line(10, 13, "Value of meals and lodging furnished to you for the ", no_target, 0),
    worksheet_line(10, 14, "convenience of your employer.......................... ",
                   r.ws_meals_lodging, 10),
    worksheet_line(10, 16, "For military personnel:           Nontaxable quarters,", no_target, 0),
    worksheet_line(10, 17, "allowances and subsistence allowances................. ", r.ws_military,
                   10),
    worksheet_line(10, 20, "If you don't need this screen to reappear, put an X here...... ",
                   r.ws_dep_skip, 2),
    worksheet_line(15, 21, "(If you mark this box, this screen will not appear again)", no_target,
                   0),
    worksheet_line(20, 25, "     < PRESS ESCAPE TO EXIT >", no_target, 0),
    END_OF_TABLE,
};

// Worksheet ws_ss_table: taxable social security benefits
constinit const FieldDesc ws_ss_table[] = {
    worksheet_line(3, 3, "We'll calculate the taxable portion of your social security benefits.",
                   no_target, 0),
    worksheet_line(3, 4, "To do so, we need the following information, if it applies:", no_target,
                   0),
    worksheet_line(5, 6, "If married filing separately, did you live with your spouse", no_target,
                   0),
    worksheet_line(5, 7, "at any time during the year?  YES [", r.ws_ss_lived_yes, 2),
    worksheet_line(43, 7, "]  NO [", r.ws_ss_lived_no, 2),
    worksheet_line(53, 7, "]", no_target, 0),
    worksheet_line(5, 9, "Amount, if any, of savings bonds proceeds used to pay for", no_target, 0),
    worksheet_line(5, 10, "higher education excluded from income on 1040(Code Sec 135)", no_target,
                   0),
    worksheet_line(5, 11, "Code Sec 135 exclusion.................... ", r.excl_sec135, 10),
    worksheet_line(5, 13, "Amount, if any, of foreign earned income and housing costs", no_target,
                   0),
    worksheet_line(5, 14, "excluded from income on 1040(Code Sec 911)", no_target, 0),
    worksheet_line(5, 15, "Code Sec 911 exclusion.................... ", r.excl_sec911, 10),
    worksheet_line(5, 17, "Amount, if any, of income from Guam, American Samoa, and", no_target, 0),
    worksheet_line(5, 18, "the Northern Mariana Islands excluded on 1040(Code Sec 931)", no_target,
                   0),
    worksheet_line(5, 19, "Code Sec 931 exclusion.................... ", r.excl_sec931, 10),
    worksheet_line(5, 21, "Amount, if any, of income from sources within Puerto Rico", no_target,
                   0),
    worksheet_line(5, 22, "excluded on 1040(Code Sec 933)", no_target, 0),
    worksheet_line(5, 23, "Code Sec 933 exclusion.................... ", r.excl_sec933, 10),
    worksheet_line(5, 25, "If you don't need this screen to appear again, place an X here ",
                   r.ws_ss_skip, 2),
    END_OF_TABLE,
};

// Worksheet ws_seh_table: self-employed health insurance
constinit const FieldDesc ws_seh_table[] = {
    worksheet_line(5, 3, "Since you were self-employed in 1991, you are allowed", no_target, 0),
    worksheet_line(5, 5, "a deduction for any health insurance premiums you paid for", no_target,
                   0),
    worksheet_line(5, 7, "you and your family arising from these earnings.  25% of", no_target, 0),
    worksheet_line(5, 9, "the amount of the premium up to the amount of your earnings", no_target,
                   0),
    worksheet_line(5, 11, "is allowed as a deduction on the 1040.  Any remaining amount", no_target,
                   0),
    worksheet_line(5, 13, "is allowed as a medical expense on SchA.  Enter the amount of",
                   no_target, 0),
    worksheet_line(5, 15, "any health insurance premiums you paid in 1991 and we'll make",
                   no_target, 0),
    worksheet_line(5, 17, "these calculations for you.", no_target, 0),
    worksheet_line(5, 19, "SELF-EMPLOYED HEALTH INSURANCE PREMIUMS.............",
                   r.se_health_premiums, 10),
    worksheet_line(5, 21, "If you don't need this screen to appear again, put an X here",
                   r.ws_seh_skip, 2),
    END_OF_TABLE,
};
