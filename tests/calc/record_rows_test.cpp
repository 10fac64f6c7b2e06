// The return record as the computation leaves it: the derived texts of an almost empty return,
// a typed amount with cents in its normal form, and what counts as a marked box.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "calc/amount.h"
#include "calc/compute.h"
#include "tests/calc/record_fields.h"
#include "tests/calc/return_case.h"
#include "tests/support/returns.h"

namespace {

TEST(ReturnRecord, OnlySingleMarkedGivesTheStandardDeductionAndZeros) {
    clear_return();
    set_field(tax_return.status_single, "X");
    compute_return();
    const std::map<std::string, std::string> nonzero = {
        {"f1040_34", "3400"},
        {"standard_deduction_text", "3400"},
        {"ss_base_text", "25000"},
        {"ss_half_excess_text", "-12500"},
    };
    for (const NamedField& f : derived_amount_texts()) {
        const auto it = nonzero.find(f.name);
        EXPECT_STREQ(f.field, justified(it == nonzero.end() ? "0" : it->second.c_str())) << f.name;
    }
    for (const NamedField& f : derived_count_texts())
        EXPECT_STREQ(f.field, "0") << f.name;
    EXPECT_EQ(computed.standard_deduction, 3400);
    EXPECT_EQ(computed.ss_base_amount, 25000);
    EXPECT_EQ(computed.ss_half_excess, -12500);
}

TEST(ReturnRecord, AmountsWithCentsAndMarks) {
    struct Row {
        const char* typed;
        const char* stored;
    };
    // A typed amount in its normal form: its value rounded, written and right-justified.
    const Row amounts[] = {{"12.50", "        13"}, {"12.49", "        12"}, {"", "         0"}};
    for (const Row& r : amounts) {
        char text[AMOUNT_CAP];
        amount_text(static_cast<float>(amount_value(r.typed)), text, sizeof text);
        EXPECT_STREQ(text, r.stored) << r.typed;
    }
    struct Mark {
        const char* text;
        int marked;
    };
    const Mark marks[] = {{"x", 1}, {"X", 1}, {"", 0}, {" ", 0}, {"v", 0}};
    for (const Mark& m : marks) {
        set_field(tax_return.f1040_6a, m.text);
        EXPECT_EQ(is_marked(tax_return.f1040_6a), m.marked) << '"' << m.text << '"';
    }
    // A longer text containing an X, in a two-character box of a worksheet.
    for (const Mark& m : {Mark{" X", 1}, Mark{"aX", 1}, Mark{"x ", 1}, Mark{"ab", 0}}) {
        set_field(tax_return.ws_ss_lived_yes, m.text);
        EXPECT_EQ(is_marked(tax_return.ws_ss_lived_yes), m.marked) << '"' << m.text << '"';
    }
}

} // namespace
