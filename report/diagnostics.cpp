// The diagnostics report, the last document of every print run: a 14-line head summing up the
// return, then one paragraph for each special computation that applied, in a fixed order, then
// empty lines up to the 48-line allowance, so that the report is one 62-line page. Paragraphs 4
// (dependent's standard deduction) and 7 (taxable social security) list, between their head and
// tail lines, the worksheet amounts that went into them.
#include <span>

#include "calc/amount.h"
#include "calc/compute.h"
#include "data/tax_return.h"
#include "report/print_forms.h"
#include "report/printer.h"

// The lines still to be filled after the paragraphs. Whatever value it holds when
// print_diagnostics starts is the allowance. print_charged lowers it by each paragraph's printed
// lines, and the closing loop prints one empty line per unit left. For example, 48 less a 4-line
// paragraph 1 and a 2-line paragraph 6 leaves 42 empty lines. A value already at or below 0 gives
// no filler.
int16_t diag_lines_left = 0;

namespace {

// clang-format off
const PrintPiece report_head[] = {
    txt("                          1991 1040 DIAGNOSTICS REPORT"), EOL,  // 1
    txt("                               ( Personal Record )"), EOL,  // 2
    EOL,  // 3
    txt("             For:  "), fld(tax_return.first_name, 17), txt(" "), fld(tax_return.last_name, 17), EOL,  // 4
    txt("  Total Income........................................ "), fld(tax_return.f1040_23, 10), EOL,  // 5
    txt("  Total Adjustments................................... "), fld(tax_return.f1040_30, 10), EOL,  // 6
    txt("  Deductions Allowable................................ "), fld(tax_return.f1040_34, 10), EOL,  // 7
    txt("  Taxable Income...................................... "), fld(tax_return.f1040_37, 10), EOL,  // 8
    txt("  Income Tax.......................................... "), fld(tax_return.f1040_38, 10), EOL,  // 9
    txt("  Total Tax........................................... "), fld(tax_return.f1040_53, 10), EOL,  // 10
    txt("  Amount You OWE...................................... "), fld(tax_return.f1040_64, 10), EOL,  // 11
    txt("  Amount of REFUND DUE................................ "), fld(tax_return.f1040_62, 10), EOL,  // 12
    feeds(2),  // 13–14
};

// Paragraph 1. Its last empty line separates it from whatever follows, as in every paragraph here.
const PrintPiece itemized_reduced[] = {
    txt(">>>Your itemized deductions have been reduced by"), fld(tax_return.itemized_reduction_text, 10), txt(" "), txt("to comply"), EOL,  // 1
    txt("   with new regulations affecting persons with AGI over specified amounts."), EOL,  // 2
    txt("   See page 42 of your IRS instruction booklet for more details."), EOL,  // 3
    EOL,  // 4
};

// Paragraph 2, the same shape as paragraph 1 but with the exemption reduction text in its 10-wide
// field.
const PrintPiece exemption_reduced[] = {
    txt(">>>Your exemption amount has been reduced by"), fld(tax_return.exemption_reduction_text, 10), txt(" "), txt("to comply"), EOL,  // 1
    txt("   with new regulations affecting persons with AGI over specified limits"), EOL,  // 2
    txt("   See page 42 of your IRS instruction booklet for more details."), EOL,  // 3
    EOL,  // 4
};

// Paragraph 3, chosen by maximum_capital_gain_rate_applies; it prints no amount of its own.
const PrintPiece capital_gain_rate[] = {
    txt(">>>Part or all of your capital gain is subject to a maximum rate of 28%."), EOL,  // 1
    txt("   That specification is reflected in the calculated tax above."), EOL,  // 2
    EOL,  // 3
};

const PrintPiece dependent_deduction_head[] = {
    txt(">>>Since you can be claimed as a dependent by someone else,your standard"), EOL,  // 1
    txt("   deduction is limited to the greater of your earned income up to "), EOL,  // 2
    txt("   the amount of your regular standard deduction or $500."), EOL,  // 3
    txt("  >Your calculated standard deduction is "), fld(tax_return.standard_deduction_text, 10), EOL,  // 4
    EOL,  // 5
    txt("  >Your earned income is "), fld(tax_return.earned_income_text, 10), EOL,  // 6
    txt("  This includes wages and self-employment income in addition to amounts you"), EOL,  // 7
    txt("  entered on the dependent worksheet, if listed below:"), EOL,  // 8
};

// Printed even when no item was listed, so the paragraph always ends on an empty line.
const PrintPiece dependent_deduction_tail[] = {
    EOL,  // 9
};

// One line, printed only when the same field it shows is more than 0.
const PrintPiece disability_item[] = {
    txt("     >Disability income received..................... "), fld(tax_return.ws_disability_income, 10), EOL,
};
const PrintPiece parsonage_item[] = {
    txt("     >Rental value of a parsonage.................... "), fld(tax_return.ws_parsonage, 10), EOL,
};
// Two lines, so listing it charges two to the allowance.
const PrintPiece meals_lodging_item[] = {
    txt("     >Value of meals and lodging furnished to you.... "), EOL,
    txt("      for the convenience of your employer........... "), fld(tax_return.ws_meals_lodging, 10), EOL,
};
// Two lines, like meals_lodging_item.
const PrintPiece military_item[] = {
    txt("     >Nontaxable quarters,allowances, and subsistence "), EOL,
    txt("      allowances for military personnel.............. "), fld(tax_return.ws_military, 10), EOL,
};

const PrintPiece health_insurance[] = {
    txt(">>>You are allowed a deduction for self-employed health insurance premiums you"), EOL,  // 1
    txt("   paid for you and your family.  The deduction is 25% of the amount paid up"), EOL,  // 2
    txt("   to the amount of your self-employed net income.  Your calculated health"), EOL,  // 3
    txt("   insurance deduction is "), fld(tax_return.f1040_26, 10), EOL,  // 4
    EOL,  // 5
};

const PrintPiece no_taxable_benefits[] = {
    txt(">>>None of your social security benefits are taxable."), EOL,  // 1
    EOL,  // 2
};

const PrintPiece taxable_benefits_head[] = {
    txt(">>>The calculation to determine the amount of taxable social security"), EOL,  // 1
    txt("   is listed below for your information:"), EOL,  // 2
    EOL,  // 3
    txt("        Modified AGI used for the calculation is AGI without SS benefits +"), EOL,  // 4
    txt("                         any exempt interest income + any excluded income."), EOL,  // 5
    txt("        >Your Modified AGI is "), fld(tax_return.modified_agi_text, 10), EOL,  // 6
    txt("   This includes any amounts you entered on the worksheet, if listed below:"), EOL,  // 7
    EOL,  // 8
};

const PrintPiece taxable_benefits_tail[] = {
    EOL,  // 9
    txt("  >The taxable amount of your Social Security is the SMALLER OF:"), EOL,  // 10
    EOL,  // 11
    txt("   MODIFIED AGI + 1/2 SS BENEFITS - BASE AMOUNT DIVIDED BY 2"), EOL,  // 12
    txt("     "), fld(tax_return.modified_agi_text, 10), txt(" +  "), fld(tax_return.ss_half_benefits_text, 10), txt("     - "), fld(tax_return.ss_base_text, 10), txt("  divided by 2 =  "), fld(tax_return.ss_half_excess_text, 10), EOL,  // 13
    EOL,  // 14
    txt("            OR:"), EOL,  // 15
    txt("                 TOTAL SOCIAL SECURITY RECEIVED DIVIDED BY 2"), EOL,  // 16
    txt("               "), fld(tax_return.f1040_21a, 10), txt("                       divided by 2 =  "), fld(tax_return.ss_half_benefits_text, 10), EOL,  // 17
};

// Each excluded-income item is one line, listed only when its own field is more than 0.
const PrintPiece sec135_item[] = {
    txt("          Code Sec 135 excluded income: "), fld(tax_return.excl_sec135, 10), EOL,
};
const PrintPiece sec911_item[] = {
    txt("          Code Sec 911 excluded income: "), fld(tax_return.excl_sec911, 10), EOL,
};
const PrintPiece sec931_item[] = {
    txt("          Code Sec 931 excluded income: "), fld(tax_return.excl_sec931, 10), EOL,
};
const PrintPiece sec933_item[] = {
    txt("          Code Sec 933 excluded income: "), fld(tax_return.excl_sec933, 10), EOL,
};
// clang-format on

// A worksheet amount listed under its paragraph when it is more than 0.
struct DiagItem {
    // The amount's text, tested through positive(); it is the same field the item's lines print.
    const char* amount;
    // The pieces printed for the item, one or two lines here.
    std::span<const PrintPiece> lines;
};

// Listed in this order under paragraph 4, whichever of them are more than 0.
const DiagItem dependent_items[] = {
    {tax_return.ws_disability_income, disability_item},
    {tax_return.ws_parsonage, parsonage_item},
    {tax_return.ws_meals_lodging, meals_lodging_item},
    {tax_return.ws_military, military_item},
};

// Listed in this order under paragraph 7.
const DiagItem exclusion_items[] = {
    {tax_return.excl_sec135, sec135_item},
    {tax_return.excl_sec911, sec911_item},
    {tax_return.excl_sec931, sec931_item},
    {tax_return.excl_sec933, sec933_item},
};

bool positive(const char* amount) {
    // Zero or a negative amount leaves the item out.
    return amount_value(amount) > 0;
}

// The conditions compare the computed amounts themselves, not their texts.
bool itemized_were_reduced() {
    // Both conditions must hold, so that the paragraph appears only when the itemized total is the
    // one used. For example, AGI 120000 over a threshold of 100000, with itemized 9000 against
    // standard 5700, gives true.
    return computed.agi > computed.itemized_threshold &&
           computed.itemized_total > computed.standard_deduction;
}
bool exemptions_were_reduced() {
    // Only AGI decides; no other amount is compared.
    return computed.agi > computed.exemption_threshold;
}
bool dependent_deduction_applied() {
    // A tie between standard and itemized counts here, while itemized_were_reduced needs strictly
    // more. At equality paragraph 4 can print and paragraph 1 cannot.
    return is_marked(tax_return.f1040_33b) &&
           computed.standard_deduction >= computed.itemized_total;
}
bool health_deduction_allowed() {
    return computed.se_health_deduction > 0;
}
bool benefits_not_taxable() {
    // Benefits must have been entered. This never holds together with benefits_taxable, so at most
    // one of paragraphs 6 and 7 prints, and with no benefits neither prints.
    return positive(tax_return.f1040_21a) && computed.taxable_ss <= 0;
}
bool benefits_taxable() {
    return computed.taxable_ss > 0;
}

// A paragraph: its head lines, the items that apply, then its tail lines.
struct DiagParagraph {
    // False skips the whole paragraph: head, items and tail.
    bool (*applies)();
    std::span<const PrintPiece> head;
    // Empty for the paragraphs that list no worksheet amounts.
    std::span<const DiagItem> items;
    // Empty for the paragraphs whose head already holds every line.
    std::span<const PrintPiece> tail;
};

// The print order. Each entry's test is made afresh, so any combination may print.
const DiagParagraph paragraphs[] = {
    {itemized_were_reduced, itemized_reduced, {}, {}},
    {exemptions_were_reduced, exemption_reduced, {}, {}},
    {maximum_capital_gain_rate_applies, capital_gain_rate, {}, {}},
    {dependent_deduction_applied, dependent_deduction_head, dependent_items,
     dependent_deduction_tail},
    {health_deduction_allowed, health_insurance, {}, {}},
    {benefits_not_taxable, no_taxable_benefits, {}, {}},
    {benefits_taxable, taxable_benefits_head, exclusion_items, taxable_benefits_tail},
};

// Prints lines and charges them to the allowance.
void print_charged(std::span<const PrintPiece> lines) {
    // Whatever print_pieces returns for these lines is subtracted, and the result is narrowed back
    // to int16_t.
    diag_lines_left =
        static_cast<int16_t>(diag_lines_left - print_pieces(lines.data(), lines.size()));
}

} // namespace

void print_diagnostics() {
    // The head is printed through print_pieces directly, so its lines are not charged to the
    // allowance.
    print_pieces(report_head);
    for (const DiagParagraph& paragraph : paragraphs) {
        // A paragraph that does not apply costs no lines.
        if (!paragraph.applies())
            continue;
        print_charged(paragraph.head);
        // Items follow in table order, each tested on its own amount.
        for (const DiagItem& item : paragraph.items)
            if (positive(item.amount))
                print_charged(item.lines);
        // An empty tail prints nothing and charges nothing.
        print_charged(paragraph.tail);
    }
    // Counting down to 0 pads the page; if the paragraphs took more than the allowance, the count
    // is negative and this loop prints nothing.
    for (; diag_lines_left > 0; --diag_lines_left)
        prn_puts("\n");
}
