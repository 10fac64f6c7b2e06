// compute_return: the whole 1991 return in one straight pass of eighteen steps, each a function
// named after the form lines it computes. It reads the entered fields and the capital gain
// answer and rewrites every computed value, derived text and computation-set box; the last step
// copies the Schedule B results to lines 8a and 9, which total income reads on the next call.
#include "calc/compute.h"

#include "calc/compute_steps.h"

void compute_return() {
    scha_section_totals();
    schb_lines_2_to_10();
    exemptions_line_6();
    income_lines_7_to_22();
    se_tax_line_25();
    se_health_line_26();
    adjustments_line_30();
    social_security_line_21b();
    agi_lines_23_and_31();
    exempt_interest_line_8b();
    scha_lines_1_to_26();
    deduction_line_34();
    taxable_income_lines_35_to_37();
    tax_lines_38_to_40();
    credits_payments_lines_41_to_64();
    tax_method_boxes_line_38();
    derived_texts();
    schb_transfer_lines_8a_and_9();
}
