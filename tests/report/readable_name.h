// Names table-driven test cases after a sentence in their `name` field: every character that
// cannot stand in a test name becomes an underscore.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <string>

struct ReadableName {
    template <class P> std::string operator()(const testing::TestParamInfo<P>& p) const {
        std::string n;
        for (const char* c = p.param.name; *c; ++c)
            n += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        return n;
    }
};
