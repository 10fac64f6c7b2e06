// Names table-driven test cases after their `name` field:
//   INSTANTIATE_TEST_SUITE_P(Group, Suite, testing::ValuesIn(cases), CaseName());
#pragma once

#include <gtest/gtest.h>

#include <string>

struct CaseName {
    template <class P> std::string operator()(const testing::TestParamInfo<P>& p) const {
        return p.param.name;
    }
};
