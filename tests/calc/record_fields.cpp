// Lists of the record's fields for the computation's structural tests (see record_fields.h).
#include "tests/calc/record_fields.h"

#include <cstring>

#include "data/tax_return.h"
#include "tests/support/returns.h"

#define FIELD(f)                                                                                   \
    NamedField {                                                                                   \
#f, tax_return.f, sizeof tax_return.f                                                      \
    }

const std::vector<NamedField>& entered_amount_fields() {
    static const std::vector<NamedField> fields = {
        FIELD(f1040_7),
        FIELD(f1040_8a),
        FIELD(f1040_8b),
        FIELD(f1040_9),
        FIELD(f1040_10),
        FIELD(f1040_11),
        FIELD(f1040_12),
        FIELD(f1040_13),
        FIELD(f1040_14),
        FIELD(f1040_15),
        FIELD(f1040_16a),
        FIELD(f1040_16b),
        FIELD(f1040_17a),
        FIELD(f1040_17b),
        FIELD(f1040_18),
        FIELD(f1040_19),
        FIELD(f1040_20),
        FIELD(f1040_21a),
        FIELD(f1040_22),
        FIELD(f1040_24a),
        FIELD(f1040_24b),
        FIELD(f1040_27),
        FIELD(f1040_28),
        FIELD(f1040_29),
        FIELD(f1040_47),
        FIELD(f1040_48),
        FIELD(recapture_4255),
        FIELD(recapture_8611),
        FIELD(recapture_8828),
        FIELD(f1040_50),
        FIELD(f1040_51),
        FIELD(f1040_52),
        FIELD(tax_4970),
        FIELD(tax_4972),
        FIELD(f1040_41),
        FIELD(f1040_42),
        FIELD(f1040_43),
        FIELD(credit_3800),
        FIELD(credit_8396),
        FIELD(credit_8801),
        FIELD(credit_other),
        FIELD(f1040_54),
        FIELD(f1040_55),
        FIELD(f1040_56),
        FIELD(f1040_57),
        FIELD(f1040_58),
        FIELD(f1040_59),
        FIELD(medical_expenses),
        FIELD(scha_5),
        FIELD(scha_6),
        FIELD(scha_7),
        FIELD(scha_9a),
        FIELD(scha_9b),
        FIELD(scha_10),
        FIELD(scha_11),
        FIELD(scha_13),
        FIELD(scha_14),
        FIELD(scha_15),
        FIELD(casualty_loss),
        FIELD(moving_expense),
        FIELD(scha_19),
        FIELD(scha_20),
        FIELD(gambling_losses),
        FIELD(scha_25_other),
        FIELD(schb_sf_amount),
        FIELD(schb_int_amount[0]),
        FIELD(schb_int_amount[1]),
        FIELD(schb_int_amount[2]),
        FIELD(schb_int_amount[3]),
        FIELD(schb_int_amount[4]),
        FIELD(schb_3),
        FIELD(schb_div_amount[0]),
        FIELD(schb_div_amount[1]),
        FIELD(schb_div_amount[2]),
        FIELD(schb_div_amount[3]),
        FIELD(schb_div_amount[4]),
        FIELD(schb_7),
        FIELD(schb_8),
        FIELD(ws_disability_income),
        FIELD(ws_parsonage),
        FIELD(ws_meals_lodging),
        FIELD(ws_military),
        FIELD(excl_sec135),
        FIELD(excl_sec911),
        FIELD(excl_sec931),
        FIELD(excl_sec933),
        FIELD(se_health_premiums),
    };
    return fields;
}

const std::vector<NamedField>& count_fields() {
    static const std::vector<NamedField> fields = {
        FIELD(dep_lived_count),
        FIELD(dep_away_count),
        FIELD(dep_other_count),
    };
    return fields;
}

const std::vector<NamedField>& derived_amount_texts() {
    static const std::vector<NamedField> fields = {
        FIELD(f1040_21b),
        FIELD(f1040_23),
        FIELD(f1040_25),
        FIELD(f1040_26),
        FIELD(f1040_30),
        FIELD(f1040_31),
        FIELD(f1040_34),
        FIELD(f1040_35),
        FIELD(f1040_36),
        FIELD(f1040_37),
        FIELD(f1040_38),
        FIELD(f1040_39),
        FIELD(f1040_40),
        FIELD(f1040_44),
        FIELD(f1040_45),
        FIELD(f1040_46),
        FIELD(f1040_49),
        FIELD(f1040_53),
        FIELD(f1040_60),
        FIELD(f1040_62),
        FIELD(f1040_64),
        FIELD(scha_1),
        FIELD(scha_3),
        FIELD(scha_4),
        FIELD(scha_8),
        FIELD(scha_12),
        FIELD(scha_16),
        FIELD(scha_17),
        FIELD(scha_18),
        FIELD(scha_21),
        FIELD(scha_23),
        FIELD(scha_24),
        FIELD(scha_25),
        FIELD(scha_26),
        FIELD(schb_2),
        FIELD(schb_4),
        FIELD(schb_6),
        FIELD(schb_9),
        FIELD(schb_10),
        FIELD(exempt_interest_text),
        FIELD(itemized_reduction_text),
        FIELD(exemption_reduction_text),
        FIELD(standard_deduction_text),
        FIELD(earned_income_text),
        FIELD(modified_agi_text),
        FIELD(ss_base_text),
        FIELD(ss_half_excess_text),
        FIELD(ss_half_benefits_text),
        FIELD(payments_text),
        FIELD(eic_text),
        FIELD(cg_28_text),
        FIELD(seh_to_medical_text),
    };
    return fields;
}

const std::vector<NamedField>& derived_count_texts() {
    static const std::vector<NamedField> fields = {
        FIELD(boxes_6ab),
        FIELD(f1040_6e),
        FIELD(f1040_33a),
    };
    return fields;
}

const std::vector<NamedField>& computed_boxes() {
    static const std::vector<NamedField> fields = {
        FIELD(box_4970),    FIELD(box_4972),         FIELD(box_3800),          FIELD(box_8396),
        FIELD(box_8801),    FIELD(box_other_credit), FIELD(box_4255),          FIELD(box_8611),
        FIELD(box_8828),    FIELD(box_tax_table),    FIELD(box_rate_schedule), FIELD(box_schd),
        FIELD(box_itemize),
    };
    return fields;
}

std::map<std::string, std::string> result_snapshot() {
    std::map<std::string, std::string> snapshot;
    for (const auto* list : {&derived_amount_texts(), &derived_count_texts(), &computed_boxes()})
        for (const NamedField& f : *list)
            snapshot[f.name] = f.field;
    snapshot["f1040_8a"] = tax_return.f1040_8a;
    snapshot["f1040_9"] = tax_return.f1040_9;
    snapshot["computed"] = std::string(reinterpret_cast<const char*>(&computed), sizeof computed);
    return snapshot;
}

void enter_every_section() {
    clear_return();
    set_field(tax_return.status_joint, "X");
    set_field(tax_return.f1040_6a, "X");
    set_field(tax_return.f1040_6b, "X");
    set_field(tax_return.dep_lived_count, "2");
    set_field(tax_return.age65_you, "X");
    for (const NamedField& f : entered_amount_fields())
        copy_field(f.field, f.cap, "700");
    set_field(tax_return.f1040_7, "180000");
    set_field(tax_return.f1040_13, "40000");
    set_field(tax_return.f1040_12, "9000");
    set_field(tax_return.f1040_21a, "12000");
    set_field(tax_return.medical_expenses, "30000");
    set_field(tax_return.f1040_54, "60000");
    ltcg_answer = 'Y';
}
