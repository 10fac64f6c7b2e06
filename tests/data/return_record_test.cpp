// The return record at program start: every text field empty, every computed value zero, no
// answer to the capital gain question.
#include <gtest/gtest.h>

#include <algorithm>

#include "data/tax_return.h"

namespace {

template <class T> bool all_zero(const T& record) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(&record);
    return std::all_of(bytes, bytes + sizeof record, [](unsigned char b) { return b == 0; });
}

// Taken before main, so before any test has had a chance to write to the record.
const bool record_empty_at_start = all_zero(tax_return);
const bool values_zero_at_start = all_zero(computed);
const bool no_answer_at_start = ltcg_answer == 0;

TEST(ReturnRecord, EmptyAndZeroAtProgramStart) {
    EXPECT_TRUE(record_empty_at_start);
    EXPECT_TRUE(values_zero_at_start);
    EXPECT_TRUE(no_answer_at_start);
}

} // namespace
