// Amount and count fields holding text that the field checks would never store (as a corrupted
// record could): the computation reads what it can, holds amounts beyond the 32-bit range at
// their limit, and writes sound texts, without a crash or undefined behaviour (the sanitizer
// build runs these too).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "calc/compute.h"
#include "tests/calc/record_fields.h"
#include "tests/calc/return_case.h"
#include "tests/support/returns.h"

namespace {

// Every derived amount text is a whole number of dollars within the 32-bit range, right-justified
// in 10 columns (11 for the most negative), every count a plain whole number, every value finite.
void expect_sound_results(const std::string& context) {
    for (const NamedField& f : derived_amount_texts()) {
        const std::string text = f.field;
        ASSERT_GE(text.size(), 10u) << context << ": " << f.name;
        ASSERT_LE(text.size(), 11u) << context << ": " << f.name;
        char* end = nullptr;
        const long long dollars = std::strtoll(text.c_str(), &end, 10);
        ASSERT_EQ(*end, '\0') << context << ": " << f.name << " \"" << text << '"';
        ASSERT_LE(std::llabs(dollars), 2147483647LL) << context << ": " << f.name;
    }
    for (const NamedField& f : derived_count_texts()) {
        char* end = nullptr;
        std::strtoll(f.field, &end, 10);
        ASSERT_TRUE(*f.field && *end == '\0') << context << ": " << f.name;
    }
    // Every member but cg_28_tax is a float.
    const char* bytes = reinterpret_cast<const char*>(&computed);
    for (std::size_t at = 0; at < sizeof computed; at += sizeof(float)) {
        if (bytes + at == reinterpret_cast<const char*>(&computed.cg_28_tax))
            continue;
        float value = 0;
        std::memcpy(&value, bytes + at, sizeof value);
        ASSERT_TRUE(std::isfinite(value)) << context << ": value at byte " << at;
    }
}

const char* const BAD_TEXTS[] = {"12a", "1e999", "-",      "99999999999", "-1e999",
                                 "nan", ".",     "1e-999", "--5",         "0x7fffffff"};

TEST(ComputeBadInput, EveryAmountAndCountFieldTakesBadText) {
    std::vector<NamedField> fields = entered_amount_fields();
    for (const NamedField& f : count_fields())
        fields.push_back(f);
    for (const NamedField& f : fields)
        for (const char* bad : BAD_TEXTS) {
            enter_every_section();
            copy_field(f.field, f.cap, bad);
            compute_return();
            expect_sound_results(std::string(f.name) + " = \"" + f.field + '"');
            // Filled to capacity, as a record whose terminator is the only thing left.
            enter_every_section();
            copy_field(f.field, f.cap, std::string(f.cap - 1, '9').c_str());
            compute_return();
            expect_sound_results(std::string(f.name) + " full of 9s");
        }
}

TEST(ComputeBadInput, EveryFieldAtTheLimitsAtOnce) {
    for (const char* extreme : {"9999999999", "-999999999", "1e999", "-1e999"}) {
        enter_every_section();
        for (const NamedField& f : entered_amount_fields())
            copy_field(f.field, f.cap, extreme);
        for (const NamedField& f : count_fields())
            copy_field(f.field, f.cap, "9");
        compute_return();
        expect_sound_results(extreme);
        compute_return();
        expect_sound_results(std::string(extreme) + ", computed again");
    }
}

// What the bad texts give on the wages line of an otherwise empty single return.
TEST(ComputeBadInput, WhatEachBadTextGives) {
    struct Row {
        const char* wages;
        const char* total_income;
    };
    const Row rows[] = {
        {"12a", "12"},   {"1e999", "2147483647"},
        {"-", "0"},      {"9999999999", "2147483647"},
        {"-1e999", "0"}, {"nan", "0"},
        {"4 5 6", "4"},  {"5-3", "5"},
        {"1e3", "1000"},
    };
    for (const Row& r : rows) {
        check_case({.name = r.wages,
                    .entries = {MARK(status_single), ENTER(f1040_7, r.wages)},
                    .texts = {AMOUNT(f1040_23, r.total_income)}});
    }
    // Amounts held at the limit still add up and are shown at the limit.
    check_case(
        {.name = "two lines at the limit",
         .entries = {MARK(status_single), ENTER(f1040_7, "1e999"), ENTER(f1040_10, "9999999999"),
                     ENTER(f1040_12, "9999999999"), MARK(f1040_33b)},
         .values = {VALUE(total_income, 6442450944.0f)},
         .texts = {AMOUNT(f1040_23, "2147483647"), AMOUNT(earned_income_text, "2147483647")}});
}

} // namespace
