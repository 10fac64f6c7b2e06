// The Form 1040 transfer copy: 132 lines listing the return's Form 1040 line by line in the
// form's order, every entry and every computed amount at its printed width, from which the
// figures are copied onto the official form. The layout is a table of pieces, one printed line
// per source line.
#include "data/tax_return.h"
#include "report/print_forms.h"
#include "report/printer.h"

namespace {

// clang-format off
const PrintPiece form1040_layout[] = {
    txt("For year Jan 1-Dec 31,1991 or other tax year,beg "), fld(tax_return.year_begin, 5), txt(",1991,ending"), fld(tax_return.year_end, 5), txt("19"), fld(tax_return.year_end_yy, 1), EOL,  // 1
    EOL,  // 2
    txt("First Name & Initial "), fld(tax_return.first_name, 18), txt("Last "), fld(tax_return.last_name, 17), txt("SS# "), fld(tax_return.ssn, 11), EOL,  // 3
    txt("Spouse first name & I"), fld(tax_return.spouse_first_name, 18), txt("Last "), fld(tax_return.spouse_last_name, 17), txt("SS# "), fld(tax_return.spouse_ssn, 11), EOL,  // 4
    txt("        Home Address "), fld(tax_return.home_address, 41), EOL,  // 5
    txt("    City, State, Zip "), fld(tax_return.city_state_zip, 41), txt("         YES  NO"), EOL,  // 6
    txt(" Presidential Election             Do you want $1 to go to this fund?  "), txt("["), fld(tax_return.pec_you_yes, 1), txt("] ["), fld(tax_return.pec_you_no, 1), txt("]"), EOL,  // 7
    txt("  Campaign                Does your spouse want $1 to go to this fund? "), txt("["), fld(tax_return.pec_spouse_yes, 1), txt("] ["), fld(tax_return.pec_spouse_no, 1), txt("]"), EOL,  // 8
    txt("          FILING STATUS"), EOL,  // 9
    txt(" 1 ["), fld(tax_return.status_single, 1), txt("] Single"), EOL,  // 10
    txt(" 2 ["), fld(tax_return.status_joint, 1), txt("] Married filing joint return"), EOL,  // 11
    txt(" 3 ["), fld(tax_return.status_separate, 1), txt("] Married,filing separate-Spouse name (SS#above)   "), fld(tax_return.separate_spouse_name, 20), EOL,  // 12
    txt(" 4 ["), fld(tax_return.status_hoh, 1), txt("] Head of household:name of child if not dependent "), fld(tax_return.hoh_child_name, 20), EOL,  // 13
    txt(" 5 ["), fld(tax_return.status_widow, 1), txt("] Qualifying widow(er) - year spouse died 19"), fld(tax_return.widow_year, 7), EOL,  // 14
    EOL,  // 15
    txt("          EXEMPTIONS"), EOL,  // 16
    txt(" 6a ["), fld(tax_return.f1040_6a, 1), txt("] Yourself (dependent check box line 33b)          Number boxes"), EOL,  // 17
    txt("  b ["), fld(tax_return.f1040_6b, 1), txt("] Spouse                                           checked 6a,6b >"), fld(tax_return.boxes_6ab, 1), EOL,  // 18
    txt("  c  Dependents                                           Number children"), EOL,  // 19
    txt(" (1) Names         (2) (3) SSN     (4) R'shp (5)          line 6c who:"), EOL,  // 20
    fld(tax_return.dep_name[0], 17), txt(" "), fld(tax_return.dep_under1[0], 3), txt(" "), fld(tax_return.dep_ssn[0], 11), txt(" "), fld(tax_return.dep_relationship[0], 9), txt(" "), fld(tax_return.dep_months[0], 3), txt("         lived with you > "), fld(tax_return.dep_lived_count, 1), EOL,  // 21
    fld(tax_return.dep_name[1], 17), txt(" "), fld(tax_return.dep_under1[1], 3), txt(" "), fld(tax_return.dep_ssn[1], 11), txt(" "), fld(tax_return.dep_relationship[1], 9), txt(" "), fld(tax_return.dep_months[1], 3), txt("         didn't live"), EOL,  // 22
    fld(tax_return.dep_name[2], 17), txt(" "), fld(tax_return.dep_under1[2], 3), txt(" "), fld(tax_return.dep_ssn[2], 11), txt(" "), fld(tax_return.dep_relationship[2], 9), txt(" "), fld(tax_return.dep_months[2], 3), txt("               with you > "), fld(tax_return.dep_away_count, 1), EOL,  // 23
    fld(tax_return.dep_name[3], 17), txt(" "), fld(tax_return.dep_under1[3], 3), txt(" "), fld(tax_return.dep_ssn[3], 11), txt(" "), fld(tax_return.dep_relationship[3], 9), txt(" "), fld(tax_return.dep_months[3], 3), txt("         Number other"), EOL,  // 24
    fld(tax_return.dep_name[4], 17), txt(" "), fld(tax_return.dep_under1[4], 3), txt(" "), fld(tax_return.dep_ssn[4], 11), txt(" "), fld(tax_return.dep_relationship[4], 9), txt(" "), fld(tax_return.dep_months[4], 3), txt("         dependents, 6c > "), fld(tax_return.dep_other_count, 1), EOL,  // 25
    fld(tax_return.dep_name[5], 17), txt(" "), fld(tax_return.dep_under1[5], 3), txt(" "), fld(tax_return.dep_ssn[5], 11), txt(" "), fld(tax_return.dep_relationship[5], 9), txt(" "), fld(tax_return.dep_months[5], 3), EOL,  // 26
    txt("  d  X if child didn't live with you & is claimed under pre-85 agremnt "), txt("["), fld(tax_return.f1040_6d, 1), txt("]"), EOL,  // 27
    txt("  e  Total number of exemptions claimed        Add numbers on lines above  "), txt("["), fld(tax_return.f1040_6e, 1), txt("]"), EOL,  // 28
    EOL,  // 29
    txt("          INCOME"), EOL,  // 30
    txt("7   Wages, salaries, tips, etc (attach Form(s) W-2).............. 7. "), fld(tax_return.f1040_7, 10), EOL,  // 31
    txt("8a  Taxable interest income (attach Sch B if over $400)......... 8a. "), fld(tax_return.f1040_8a, 10), EOL,  // 32
    txt(" b  Tax-exempt interest income    (see page 15).. 8b. "), fld(tax_return.f1040_8b, 10), EOL,  // 33
    txt("9   Dividend Income (attach Schedule B if over $400)............. 9. "), fld(tax_return.f1040_9, 10), EOL,  // 34
    txt("10  Taxable refunds of st.&local income taxes................... 10. "), fld(tax_return.f1040_10, 10), EOL,  // 35
    txt("11  Alimony received............................................ 11. "), fld(tax_return.f1040_11, 10), EOL,  // 36
    txt("12  Business income or loss   (attach Schedule C)............... 12. "), fld(tax_return.f1040_12, 10), EOL,  // 37
    txt("13  Capital gain or loss      (attach Schedule D)............... 13. "), fld(tax_return.f1040_13, 10), EOL,  // 38
    txt("14  Capital gain dist not reported line 13 (see p14)............ 14. "), fld(tax_return.f1040_14, 10), EOL,  // 39
    txt("15  Other gains or losses   (attach Form 4797).................. 15. "), fld(tax_return.f1040_15, 10), EOL,  // 40
    txt("16a Total IRA distributions 16a "), fld(tax_return.f1040_16a, 10), txt(" "), txt("b Taxable amt....... 16b. "), fld(tax_return.f1040_16b, 10), EOL,  // 41
    txt("17a Total pensions annuities17a."), fld(tax_return.f1040_17a, 10), txt(" "), txt("b Taxable amt....... 17b. "), fld(tax_return.f1040_17b, 10), EOL,  // 42
    txt("18  Rents, royalties, partnerships, estates(Sch E) inc or loss.  18. "), fld(tax_return.f1040_18, 10), EOL,  // 43
    txt("19  Farm income or loss   (attach Schedule F)................... 19. "), fld(tax_return.f1040_19, 10), EOL,  // 44
    txt("20  Unemployment compensation................................... 20. "), fld(tax_return.f1040_20, 10), EOL,  // 45
    txt("21a Social security benefits 21a. "), fld(tax_return.f1040_21a, 10), txt(" "), txt("b Taxable amount.  21b. "), fld(tax_return.f1040_21b, 10), EOL,  // 46
    txt("22  Other income or loss(type "), fld(tax_return.f1040_22_type, 10), txt(" ) amount............... 22. "), fld(tax_return.f1040_22, 10), EOL,  // 47
    txt("23  Add far right column lines 7-22. Your total income.......... 23. "), fld(tax_return.f1040_23, 10), EOL,  // 48
    txt("          ADJUSTMENTS"), EOL,  // 49
    txt("24a Your IRA deduction from worksheet p20 or 21. 24a. "), fld(tax_return.f1040_24a, 10), EOL,  // 50
    txt("24b Spouse IRA deduction from worksheet .......  24b. "), fld(tax_return.f1040_24b, 10), EOL,  // 51
    txt("25  Deduction for self-employment tax (wksht p21) 25. "), fld(tax_return.f1040_25, 10), EOL,  // 52
    txt("26  Self-employed health ins deduction (wksht p22)26. "), fld(tax_return.f1040_26, 10), EOL,  // 53
    txt("27  Keogh retirement plan & self-employed SEP ded 27. "), fld(tax_return.f1040_27, 10), EOL,  // 54
    txt("28  Penalty on early withdrawal of savings....... 28. "), fld(tax_return.f1040_28, 10), EOL,  // 55
    txt("29  Alimony paid.  Recipient's SSN                29. "), fld(tax_return.f1040_29, 10), EOL,  // 56
    txt("30  Add lines 24a through 29. Total adjustments................. 30. "), fld(tax_return.f1040_30, 10), EOL,  // 57
    txt("          ADJUSTED GROSS INCOME"), EOL,  // 58
    txt("31  Subtract line 30 from line 23. Adjusted gross income........ 31. "), fld(tax_return.f1040_31, 10), EOL,  // 59
    EOL,  // 60
    txt(" * Transfer Copy - NOT APPROVED for use as 1991 IRS 1040 Return *"), EOL,  // 61
    feeds(3),  // 62–64
    txt("TAX COMPUTATION"), EOL,  // 65
    txt("32  Amount from line 31......................................... 32. "), fld(tax_return.f1040_31, 10), EOL,  // 66
    txt("33a Check if:["), fld(tax_return.age65_you, 1), txt("]You 65+ ["), fld(tax_return.blind_you, 1), txt("]Blind ["), fld(tax_return.age65_spouse, 1), txt("]Spouse 65+ ["), fld(tax_return.blind_spouse, 1), txt("]Blind"), EOL,  // 67
    txt("    Add number of boxes checked & enter total here.... 33a "), fld(tax_return.f1040_33a, 1), EOL,  // 68
    txt("  b If someone can claim you as dependent, check here. 33b "), fld(tax_return.f1040_33b, 1), EOL,  // 69
    txt("  c If married filing separately & spouse itemizes, or"), EOL,  // 70
    txt("    you are dual-status alien, see p19 & check here... 33c "), fld(tax_return.f1040_33c, 1), EOL,  // 71
    txt("34  Enter larger of standard deduction or itemized deductions... 34. "), fld(tax_return.f1040_34, 10), EOL,  // 72
    txt("    (If you itemize, attach SchA and check here "), fld(tax_return.box_itemize, 1), EOL,  // 73
    txt("35  Subtract line 34 from line 32............................... 35. "), fld(tax_return.f1040_35, 10), EOL,  // 74
    txt("36  Multiply $2,150 by number exemptions line 6e................ 36. "), fld(tax_return.f1040_36, 10), EOL,  // 75
    txt("    (or see p 24 if AGI is over $75,000)"), EOL,  // 76
    txt("37  Line 36 from line 35, or 0. Taxable Income.................. 37. "), fld(tax_return.f1040_37, 10), EOL,  // 77
    txt("38  Tax. From ["), fld(tax_return.box_tax_table, 1), txt("]Tax Table ["), fld(tax_return.box_rate_schedule, 1), txt("]Tax Rate Sch ["), fld(tax_return.box_schd, 1), txt("]SchD ["), fld(tax_return.box_8615, 1), txt("]8615...... 38. "), fld(tax_return.f1040_38, 10), EOL,  // 78
    txt("  (If any is from F 8814, enter that amount here "), fld(tax_return.f8814_amount, 10), txt(")"), EOL,  // 79
    txt("39  Additional taxes. Check if a["), fld(tax_return.box_4970, 1), txt("]F4970 b["), fld(tax_return.box_4972, 1), txt("]F4972.............. 39. "), fld(tax_return.f1040_39, 10), EOL,  // 80
    txt("40  Add lines 38 and 39......................................... 40. "), fld(tax_return.f1040_40, 10), EOL,  // 81
    EOL,  // 82
    txt("          CREDITS"), EOL,  // 83
    txt("41  Child and dependent care credit(attach F2441). 41."), fld(tax_return.f1040_41, 10), EOL,  // 84
    txt("42  Credit for elderly or disabled (attach SchR).. 42."), fld(tax_return.f1040_42, 10), EOL,  // 85
    txt("43  Foreign tax credit (attach F1116)............. 43."), fld(tax_return.f1040_43, 10), EOL,  // 86
    txt("44  Other credits. Check if from:................. 44."), fld(tax_return.f1040_44, 10), EOL,  // 87
    txt("  (  ["), fld(tax_return.box_3800, 1), txt("]F3800 ["), fld(tax_return.box_8396, 1), txt("]F8396 ["), fld(tax_return.box_8801, 1), txt("]F8801 ["), fld(tax_return.box_other_credit, 1), txt("]Form(specify)"), fld(tax_return.credit_other_form, 4), txt(" )"), EOL,  // 88
    txt("45  Add lines 41 through 44..................................... 45. "), fld(tax_return.f1040_45, 10), EOL,  // 89
    txt("46  Subtract line 45 from line 40, or 0......................... 46. "), fld(tax_return.f1040_46, 10), EOL,  // 90
    EOL,  // 91
    txt("          OTHER TAXES"), EOL,  // 92
    txt("47  Self-employment tax (attach Sch SE)......................... 47. "), fld(tax_return.f1040_47, 10), EOL,  // 93
    txt("48  Alternative minimum tax (attach F6251)...................... 48. "), fld(tax_return.f1040_48, 10), EOL,  // 94
    txt("49  Recapture taxes. From: a["), fld(tax_return.box_4255, 1), txt("]F4255 b["), fld(tax_return.box_8611, 1), txt("]F8611 c ["), fld(tax_return.box_8828, 1), txt("]F8828....... 49. "), fld(tax_return.f1040_49, 10), EOL,  // 95
    txt("50  SS tax on tip income not reported to employer (attach F4137) 50. "), fld(tax_return.f1040_50, 10), EOL,  // 96
    txt("51  Tax on IRA or qualified retirement plan (attach F5329)...... 51. "), fld(tax_return.f1040_51, 10), EOL,  // 97
    txt("52  Advance earned income credit payments, from F W-2........... 52. "), fld(tax_return.f1040_52, 10), EOL,  // 98
    txt("53  Add lines 47 through 53. This is your Total Tax............. 53. "), fld(tax_return.f1040_53, 10), EOL,  // 99
    EOL,  // 100
    txt("          PAYMENTS"), EOL,  // 101
    txt("43  Federal income tax withheld................... 54."), fld(tax_return.f1040_54, 10), EOL,  // 102
    txt("    (If any from F1099, check here ["), fld(tax_return.withheld_1099, 0), txt("]"), EOL,  // 103
    txt("55  1990 est tax pymnts + amt from 1989 return.... 55."), fld(tax_return.f1040_55, 10), EOL,  // 104
    txt("56  Earned income credit (attach Sch EIC)......... 56."), fld(tax_return.f1040_56, 10), EOL,  // 105
    txt("57  Amount paid with F4868 (extension request).... 57."), fld(tax_return.f1040_57, 10), EOL,  // 106
    txt("58  Excess SS tax and RRTA tax withheld........... 58."), fld(tax_return.f1040_58, 10), EOL,  // 107
    txt("59  Credit for Federal tax on fuels............... 59."), fld(tax_return.f1040_59, 10), EOL,  // 108
    txt("    (From: a["), fld(tax_return.box_2439, 1), txt("]Form 2439 b["), fld(tax_return.box_4136, 1), txt("]Form 4136)"), EOL,  // 109
    txt("60  Add lines 55 through 61. Total Payments..................... 60. "), fld(tax_return.f1040_60, 10), EOL,  // 110
    EOL,  // 111
    txt("          REFUND OR AMOUNT YOU OWE"), EOL,  // 112
    txt("61  If line 62 is more than line 54, amount OVERPAID............ 61. "), fld(tax_return.f1040_62, 10), EOL,  // 113
    txt("62  Amount of line 63 to be REFUNDED TO YOU..................... 62. "), fld(tax_return.f1040_62, 10), EOL,  // 114
    txt("63  Amount to be APPLIED TO 1992 ESTIMATED TAX    63. "), fld(tax_return.f1040_63, 10), EOL,  // 115
    txt("64  If line 54 is more than line 62, AMOUNT YOU OWE............. 64. "), fld(tax_return.f1040_64, 10), EOL,  // 116
    txt("65  Estimated tax penalty........................ 65. "), EOL,  // 117
    feeds(15),  // 118–132
};
// clang-format on

} // namespace

void print_1040() {
    // The whole transfer copy goes out in one call; whatever print_pieces returns is not used
    // here.
    print_pieces(form1040_layout);
}

std::span<const PrintPiece> layout_1040() {
    // The array converts to a span over all of its pieces. Since the table has static storage, the
    // span stays valid for the caller, who can read or print the layout without going through
    // print_1040.
    return form1040_layout;
}
