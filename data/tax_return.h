// The return record: one taxpayer's 1991 return for the length of one run.
//
// TaxReturn holds every line of Form 1040, Schedules A and B and the worksheets as a
// fixed-capacity, NUL-terminated text buffer. An entered field's capacity is exactly its
// visible width plus one (the field catalogue, data/field_catalogue.h, and the screens take the
// width from it); derived amount texts have 12 characters. ComputedValues holds the computation's
// working values as 32-bit floats (cg_28_tax a 32-bit integer). One global instance of each.
#pragma once

#include <cstdint>

// Capacities by kind: visible width + 1.
constexpr int AMOUNT_CAP = 11;  // entered amount: 10 columns
constexpr int DERIVED_CAP = 12; // derived amount text: an 11-character integer and its NUL
constexpr int MARK_CAP = 2;     // one-character check box
constexpr int MARK2_CAP = 3;    // two-character check box of the worksheets

constexpr int DEPENDENT_ROWS = 6;
constexpr int SCHB_ROWS = 5;

struct TaxReturn {
    // Form 1040 screen 0: heading, names, address, campaign fund, filing status
    char year_begin[7];
    char year_end[7];
    char year_end_yy[3];
    char first_name[20];
    char last_name[19];
    char ssn[13];
    char spouse_first_name[20];
    char spouse_last_name[19];
    char spouse_ssn[13];
    char home_address[47];
    char city_state_zip[47];
    char pec_you_yes[MARK_CAP];
    char pec_you_no[MARK_CAP];
    char pec_spouse_yes[MARK_CAP];
    char pec_spouse_no[MARK_CAP];
    char status_single[MARK_CAP];
    char status_joint[MARK_CAP];
    char status_separate[MARK_CAP];
    char separate_spouse_name[22];
    char status_hoh[MARK_CAP];
    char hoh_child_name[22];
    char status_widow[MARK_CAP];
    char widow_year[3];

    // Screen 1: exemptions and dependents
    char f1040_6a[MARK_CAP];
    char f1040_6b[MARK_CAP];
    char dep_name[DEPENDENT_ROWS][19];
    char dep_under1[DEPENDENT_ROWS][MARK_CAP];
    char dep_ssn[DEPENDENT_ROWS][13];
    char dep_relationship[DEPENDENT_ROWS][11];
    char dep_months[DEPENDENT_ROWS][3];
    char dep_lived_count[2];
    char dep_away_count[2];
    char dep_other_count[2];
    char f1040_6d[MARK_CAP];

    // Screens 2 and 3: income and adjustments
    char f1040_7[AMOUNT_CAP];
    char f1040_8a[AMOUNT_CAP];
    char f1040_8b[AMOUNT_CAP];
    char f1040_9[AMOUNT_CAP];
    char f1040_10[AMOUNT_CAP];
    char f1040_11[AMOUNT_CAP];
    char f1040_12[AMOUNT_CAP];
    char f1040_13[AMOUNT_CAP];
    char f1040_14[AMOUNT_CAP];
    char f1040_15[AMOUNT_CAP];
    char f1040_16a[AMOUNT_CAP];
    char f1040_16b[AMOUNT_CAP];
    char f1040_17a[AMOUNT_CAP];
    char f1040_17b[AMOUNT_CAP];
    char f1040_18[AMOUNT_CAP];
    char f1040_19[AMOUNT_CAP];
    char f1040_20[AMOUNT_CAP];
    char f1040_21a[AMOUNT_CAP];
    char f1040_22_type[10];
    char f1040_22[AMOUNT_CAP];
    char f1040_24a[AMOUNT_CAP];
    char f1040_24b[AMOUNT_CAP];
    char f1040_27[AMOUNT_CAP];
    char f1040_28[AMOUNT_CAP];
    char alimony_ssn[13];
    char f1040_29[AMOUNT_CAP];

    // Screen 4: deductions and other taxes
    char deductions_heading[2];
    char age65_you[MARK_CAP];
    char blind_you[MARK_CAP];
    char age65_spouse[MARK_CAP];
    char blind_spouse[MARK_CAP];
    char f1040_33b[MARK_CAP];
    char f1040_33c[MARK_CAP];
    char f1040_47[AMOUNT_CAP];
    char f1040_48[AMOUNT_CAP];
    char recapture_4255[AMOUNT_CAP];
    char recapture_8611[AMOUNT_CAP];
    char recapture_8828[AMOUNT_CAP];
    char f1040_50[AMOUNT_CAP];
    char f1040_51[AMOUNT_CAP];
    char f1040_52[AMOUNT_CAP];

    // Screen 5: additional taxes and credits
    char tax_4970[AMOUNT_CAP];
    char tax_4972[AMOUNT_CAP];
    char f1040_41[AMOUNT_CAP];
    char f1040_42[AMOUNT_CAP];
    char f1040_43[AMOUNT_CAP];
    char credit_3800[AMOUNT_CAP];
    char credit_8396[AMOUNT_CAP];
    char credit_8801[AMOUNT_CAP];
    char credit_other[AMOUNT_CAP];
    char credit_other_form[6];

    // Screen 6: payments
    char f1040_54[AMOUNT_CAP];
    char withheld_1099[MARK_CAP];
    char f1040_55[AMOUNT_CAP];
    char f1040_56[AMOUNT_CAP];
    char f1040_57[AMOUNT_CAP];
    char f1040_58[AMOUNT_CAP];
    char f1040_59[AMOUNT_CAP];
    char fuel_credit_form[6];

    // Schedule A
    char medical_expenses[AMOUNT_CAP];
    char scha_5[AMOUNT_CAP];
    char scha_6[AMOUNT_CAP];
    char scha_7_name[23];
    char scha_7[AMOUNT_CAP];
    char scha_9a[AMOUNT_CAP];
    char scha_9b_payee[38];
    char scha_9b[AMOUNT_CAP];
    char scha_10[AMOUNT_CAP];
    char scha_11[AMOUNT_CAP];
    char scha_13[AMOUNT_CAP];
    char scha_14[AMOUNT_CAP];
    char scha_15[AMOUNT_CAP];
    char casualty_loss[AMOUNT_CAP];
    char moving_expense[AMOUNT_CAP];
    char scha_19[AMOUNT_CAP];
    char scha_20_type[37];
    char scha_20[AMOUNT_CAP];
    char gambling_losses[AMOUNT_CAP];
    char scha_25_type[34];
    char scha_25_other[AMOUNT_CAP];

    // Schedule B
    char schb_sf_payer[18];
    char schb_sf_amount[AMOUNT_CAP];
    char schb_int_payer[SCHB_ROWS][39];
    char schb_int_amount[SCHB_ROWS][AMOUNT_CAP];
    char schb_3[AMOUNT_CAP];
    char schb_div_payer[SCHB_ROWS][39];
    char schb_div_amount[SCHB_ROWS][AMOUNT_CAP];
    char schb_7[AMOUNT_CAP];
    char schb_8[AMOUNT_CAP];
    char schb_11a_yes[MARK_CAP];
    char schb_11a_no[MARK_CAP];
    char schb_11b[41];
    char schb_12_yes[MARK_CAP];
    char schb_12_no[MARK_CAP];

    // Worksheets
    char ws_disability_income[AMOUNT_CAP];
    char ws_parsonage[AMOUNT_CAP];
    char ws_meals_lodging[AMOUNT_CAP];
    char ws_military[AMOUNT_CAP];
    char ws_dep_skip[MARK2_CAP];
    char ws_ss_lived_yes[MARK2_CAP];
    char ws_ss_lived_no[MARK2_CAP];
    char excl_sec135[AMOUNT_CAP];
    char excl_sec911[AMOUNT_CAP];
    char excl_sec931[AMOUNT_CAP];
    char excl_sec933[AMOUNT_CAP];
    char ws_ss_skip[MARK2_CAP];
    char se_health_premiums[AMOUNT_CAP];
    char ws_seh_skip[MARK2_CAP];

    // Fields no screen offers: boxes the computation sets, and lines that stay empty
    char box_4970[MARK_CAP];
    char box_4972[MARK_CAP];
    char box_3800[MARK_CAP];
    char box_8396[MARK_CAP];
    char box_8801[MARK_CAP];
    char box_other_credit[MARK_CAP];
    char box_4255[MARK_CAP];
    char box_8611[MARK_CAP];
    char box_8828[MARK_CAP];
    char box_tax_table[MARK_CAP];
    char box_rate_schedule[MARK_CAP];
    char box_schd[MARK_CAP];
    char box_itemize[MARK_CAP];
    char box_2439[MARK_CAP];
    char box_4136[MARK_CAP];
    char box_8615[MARK_CAP];
    char f8814_amount[AMOUNT_CAP];
    char f1040_63[AMOUNT_CAP];

    // Derived texts, rewritten by every compute_return
    char boxes_6ab[DERIVED_CAP]; // unjustified counts
    char f1040_6e[DERIVED_CAP];
    char f1040_33a[DERIVED_CAP];
    char f1040_21b[DERIVED_CAP];
    char f1040_23[DERIVED_CAP];
    char f1040_25[DERIVED_CAP];
    char f1040_26[DERIVED_CAP];
    char f1040_30[DERIVED_CAP];
    char f1040_31[DERIVED_CAP];
    char f1040_34[DERIVED_CAP];
    char f1040_35[DERIVED_CAP];
    char f1040_36[DERIVED_CAP];
    char f1040_37[DERIVED_CAP];
    char f1040_38[DERIVED_CAP];
    char f1040_39[DERIVED_CAP];
    char f1040_40[DERIVED_CAP];
    char f1040_44[DERIVED_CAP];
    char f1040_45[DERIVED_CAP];
    char f1040_46[DERIVED_CAP];
    char f1040_49[DERIVED_CAP];
    char f1040_53[DERIVED_CAP];
    char f1040_60[DERIVED_CAP];
    char f1040_62[DERIVED_CAP];
    char f1040_64[DERIVED_CAP];
    char scha_1[DERIVED_CAP];
    char scha_3[DERIVED_CAP];
    char scha_4[DERIVED_CAP];
    char scha_8[DERIVED_CAP];
    char scha_12[DERIVED_CAP];
    char scha_16[DERIVED_CAP];
    char scha_17[DERIVED_CAP];
    char scha_18[DERIVED_CAP];
    char scha_21[DERIVED_CAP];
    char scha_23[DERIVED_CAP];
    char scha_24[DERIVED_CAP];
    char scha_25[DERIVED_CAP];
    char scha_26[DERIVED_CAP];
    char schb_2[DERIVED_CAP];
    char schb_4[DERIVED_CAP];
    char schb_6[DERIVED_CAP];
    char schb_9[DERIVED_CAP];
    char schb_10[DERIVED_CAP];
    char exempt_interest_text[DERIVED_CAP];
    char itemized_reduction_text[DERIVED_CAP];
    char exemption_reduction_text[DERIVED_CAP];
    char standard_deduction_text[DERIVED_CAP];
    char earned_income_text[DERIVED_CAP];
    char modified_agi_text[DERIVED_CAP];
    char ss_base_text[DERIVED_CAP];
    char ss_half_excess_text[DERIVED_CAP];
    char ss_half_benefits_text[DERIVED_CAP];
    char payments_text[DERIVED_CAP];
    char eic_text[DERIVED_CAP];
    char cg_28_text[DERIVED_CAP];
    char seh_to_medical_text[DERIVED_CAP];
};

struct ComputedValues {
    // Income and adjusted gross income
    float schb_interest;
    float schb_interest_net;
    float schb_cg_nontaxable;
    float schb_dividends;
    float schb_dividends_net;
    float exempt_boxes;
    float exemptions_count;
    float total_income;
    float se_tax_deduction;
    float seh_quarter;
    float se_health_deduction;
    float seh_to_medical;
    float total_adjustments;
    float ss_half_benefits;
    float modified_agi;
    float ss_base_amount;
    float ss_provisional_income;
    float ss_half_excess;
    float taxable_ss;
    float agi;
    float exempt_interest;

    // Deductions, exemptions and taxable income
    float taxes_paid_total;
    float interest_paid_total;
    float gifts_total;
    float casualty_total;
    float moving_total;
    float other_misc_total;
    float medical_total;
    float medical_floor;
    float medical_allowed;
    float misc_expenses;
    float misc_floor;
    float misc_allowed;
    float itemized_total;
    float itemized_threshold;
    float itemized_protected;
    float itemized_reducible;
    float itemized_cap;
    float itemized_excess_agi;
    float itemized_three_percent;
    float itemized_reduction;
    float age_blind_boxes;
    float standard_deduction;
    float dep_earned_income;
    float dep_std_floor;
    float basic_std_deduction;
    float dep_std_limited;
    float age_blind_addition;
    float deduction;
    float agi_less_deduction;
    float exemption_amount;
    float exemption_threshold;
    float exemption_step;
    float exemption_range;
    float exemption_excess;
    float exemption_steps;
    float exemption_reduction_rate;
    float exemption_reduction;
    float taxable_income;

    // Tax, credits, payments
    float income_tax;
    float bracket15_top;
    float bracket28_top;
    float cg_ordinary_income;
    float cg_bracket_part;
    float cg_regular_part;
    float cg_28_amount;
    int32_t cg_28_tax;
    float additional_taxes;
    float tax_before_credits;
    float other_credits;
    float total_credits;
    float tax_after_credits;
    float recapture_total;
    float total_tax;
    float eic;
    float payments_excl_eic;
    float total_payments;
    float amount_owed;
    float refund;
};

extern TaxReturn tax_return;
extern ComputedValues computed;
extern char ltcg_answer; // the key typed at the long-term capital gain question; 0 at start

// Empties the return: every field, the answer and the computed values, as at start.
void clear_whole_return();
