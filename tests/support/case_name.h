// Names table-driven test cases after their `name` field, which may be a short sentence: every
// character that cannot stand in a test name becomes an underscore.
//   INSTANTIATE_TEST_SUITE_P(Group, Suite, testing::ValuesIn(cases), CaseName());
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <string>

struct CaseName {
    template <class P> std::string operator()(const testing::TestParamInfo<P>& p) const {
        std::string n;
        for (const char* c = p.param.name; *c; ++c)
            n += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        return n;
    }
};
