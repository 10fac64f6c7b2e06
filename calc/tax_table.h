// The 1991 tax: table midpoints below 50,000 dollars, the rate schedules by filing status.
#pragma once

#include <cstdint>

int32_t tax_lookup(float income);
float table_midpoint_small(float income);
float table_midpoint_25(float income);
float table_midpoint_50(float income);
float rate_schedule_tax(float income);
