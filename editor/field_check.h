// Field checks: judge and normalise a field when it is left, answering with a result code.
#pragma once

#include <cstdint>

enum CheckResult : int16_t {
    CHECK_OK = 0,
    CHECK_REDRAW = 2,
    CHECK_YES_AND_NO = 10,
    CHECK_TWO_STATUSES = 11,
    CHECK_SPOUSE_EXEMPTION = 12,
    CHECK_NOT_NUMBER = 13,
    CHECK_DEPENDENT_SELF = 14,
    CHECK_MEDICAL = 15,
    CHECK_JOB_EXPENSES = 16,
    CHECK_CAPITAL_LOSS = 17,
    CHECK_LTCG_QUESTION = 18,
    EXIT_DEP_WORKSHEET = 101,
    EXIT_SEH_WORKSHEET = 102,
    EXIT_SS_WORKSHEET = 103,
};

int16_t check_field(char* target, int16_t width, int16_t index);
int not_numeric(const char* text);
