// The shape of the computation: every derived text and box is rewritten on every call, every
// entered amount it should read changes a result and the others change none, a second call
// gives the same results, and the Schedule B transfer reaches total income on the next call.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "calc/compute.h"
#include "tests/calc/record_fields.h"
#include "tests/calc/return_case.h"
#include "tests/support/returns.h"

namespace {

// A return that opens every section: business income for the health insurance worksheet,
// benefits for the social security worksheet, a dependent's standard deduction, Schedule B rows.
void enter_context() {
    clear_return();
    set_field(tax_return.status_single, "X");
    set_field(tax_return.f1040_7, "30000");
    set_field(tax_return.f1040_12, "5000");
    set_field(tax_return.f1040_21a, "10000");
    set_field(tax_return.f1040_33b, "X");
    set_field(tax_return.schb_int_amount[0], "5000");
    set_field(tax_return.schb_div_amount[0], "5000");
}

std::map<std::string, std::string> computed_after(const NamedField* field, const char* text) {
    enter_context();
    if (field)
        copy_field(field->field, field->cap, text);
    compute_return();
    return result_snapshot();
}

TEST(ComputeStructure, EveryDerivedTextAndBoxIsRewritten) {
    enter_context();
    for (const auto* list : {&derived_amount_texts(), &derived_count_texts(), &computed_boxes()})
        for (const NamedField& f : *list)
            copy_field(f.field, f.cap, "?");
    compute_return();
    for (const auto* list : {&derived_amount_texts(), &derived_count_texts(), &computed_boxes()})
        for (const NamedField& f : *list)
            EXPECT_EQ(std::strchr(f.field, '?'), nullptr) << f.name;
}

TEST(ComputeStructure, EveryEnteredAmountIsReadExceptThoseOnlyPrinted) {
    const std::set<std::string> only_printed = {"f1040_16a", "f1040_17a"};
    const auto baseline = computed_after(nullptr, "");
    std::vector<NamedField> fields = entered_amount_fields();
    for (const NamedField& f : count_fields())
        fields.push_back(f);
    for (const NamedField& f : fields) {
        const auto changed = computed_after(&f, "1000");
        if (only_printed.count(f.name))
            EXPECT_EQ(changed, baseline) << f.name;
        else
            EXPECT_NE(changed, baseline) << f.name;
    }
    for (auto* f : {tax_return.f8814_amount, tax_return.f1040_63}) {
        NamedField unused{"no screen", f, AMOUNT_CAP};
        EXPECT_EQ(computed_after(&unused, "1000"), baseline);
    }
}

TEST(ComputeStructure, ComputingAgainGivesTheSameResults) {
    enter_every_section();
    compute_return(); // the Schedule B transfer reaches total income on the next call
    compute_return();
    const auto second = result_snapshot();
    compute_return();
    EXPECT_EQ(result_snapshot(), second);
    // The return really uses every section.
    EXPECT_GT(computed.itemized_reduction, 0);
    EXPECT_GT(computed.exemption_reduction, 0);
    EXPECT_GT(computed.taxable_ss, 0);
    EXPECT_GT(computed.se_health_deduction, 0);
    EXPECT_GT(computed.cg_28_amount, 0);
    EXPECT_GT(computed.refund, 0);
}

TEST(ComputeStructure, ScheduleBTransferReachesTotalIncomeOnTheNextCall) {
    clear_return();
    set_field(tax_return.status_single, "X");
    set_field(tax_return.f1040_7, "20000");
    set_field(tax_return.schb_int_amount[0], "600");
    set_field(tax_return.schb_div_amount[0], "400");
    compute_return();
    EXPECT_STREQ(tax_return.f1040_8a, justified("600"));
    EXPECT_STREQ(tax_return.f1040_9, justified("400"));
    EXPECT_STREQ(tax_return.f1040_23, justified("20000"));
    compute_return();
    EXPECT_STREQ(tax_return.f1040_23, justified("21000"));
    const auto settled = result_snapshot();
    compute_return();
    EXPECT_EQ(result_snapshot(), settled);
}

} // namespace
