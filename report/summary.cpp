// The summary's lines and headings, the pane positions where the summary screen shows them, and
// its labels and values as a list.
#include "report/summary.h"

#include "data/tax_return.h"

namespace {

// A short alias for the return record, so that each table entry below reads as a label beside the
// record field it shows.
const TaxReturn& r = tax_return;

// Rows 11 and 19 are skipped, which leaves a blank row above INCOME TAX and another above AMOUNT
// OWED.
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

// Schedule A fills rows 3 to 15. Schedule B's two lines sit at rows 20 and 21, below their heading
// at row 18.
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

// Left labels are 26 characters from column 2 and right labels 25 from column 42. Each value
// therefore starts one blank column after its label's last dot (29 and 68).
const SummaryColumn columns[] = {
    {2, 29, form1040_lines},
    {42, 68, schedule_lines},
};

// Columns and rows here are (col, row), the reverse of SummaryLine's row-first layout.
const SummaryHeading headings[] = {
    {9, 1, "1991 FEDERAL INCOME TAX REPORT"},
    {52, 1, "SCHEDULE A DEDUCTIONS"},
    {52, 18, "SCHEDULE B REPORT"},
};

} // namespace

// constinit makes these spans constant-initialised over the arrays, so code in other files can use
// them during its own static initialisation.
constinit const std::span<const SummaryColumn> summary_columns = columns;
constinit const std::span<const SummaryHeading> summary_headings = headings;

// The pairs point at the record's texts rather than holding copies of them; compute the return
// before calling.
std::vector<SummaryPair> summary_pairs() {
    std::vector<SummaryPair> pairs;
    for (const SummaryColumn& column : summary_columns)
        for (const SummaryLine& line : column.lines)
            pairs.push_back({line.label, line.value});
    return pairs;
}

// Each value is appended as the record holds it, with no padding or alignment.
std::string summary_text() {
    std::string text;
    for (const SummaryPair& pair : summary_pairs()) {
        text += pair.label;
        text += ' ';
        text += pair.value;
        text += '\n';
    }
    return text;
}
