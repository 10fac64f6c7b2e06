// Running a table-driven return case (see return_case.h).
#include "tests/calc/return_case.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "calc/compute.h"
#include "tests/support/returns.h"

void enter_case(const ReturnCase& c) {
    clear_return();
    for (const FieldEntry& e : c.entries)
        copy_field(e.field, e.cap, e.text);
    // The answer lives outside the record, so it is set anew for each case rather than left over
    // from the last one.
    ltcg_answer = c.answer;
}

const char* justified(const char* text) {
    // A single static buffer serves every call, so each result must be used or copied before the
    // next call. Texts under 10 characters are padded to 10 columns; for example, "600" gets 7
    // leading spaces.
    static char buffer[64];
    const std::size_t n = std::strlen(text);
    const std::size_t pad = n < 10 ? 10 - n : 0;
    std::memset(buffer, ' ', pad);
    std::memcpy(buffer + pad, text, n + 1);
    return buffer;
}

void check_case(const ReturnCase& c) {
    SCOPED_TRACE(c.name);
    enter_case(c);
    compute_return();
    for (const ValueWant& v : c.values) {
        // A want points to either a float value or a whole-number value, and whichever pointer is
        // set is read.
        const double got = v.value ? *v.value : *v.whole_value;
        EXPECT_FLOAT_EQ(static_cast<float>(got), static_cast<float>(v.want)) << v.name;
    }
    for (const TextWant& t : c.texts) {
        const std::string want = t.justified ? justified(t.want) : t.want;
        EXPECT_EQ(std::string(t.text), want) << t.name;
    }
}
