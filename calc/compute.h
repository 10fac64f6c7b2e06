// The whole return in one pass: reads the entered fields of the return record and rewrites every
// computed value and derived text; and the test of the 28% maximum rate, which the tax step and
// the diagnostics report both ask.
#pragma once

void compute_return();

// The long-term capital gain of lines 13 and 14, with the answer yes to the question, gets the
// maximum rate of 28% once taxable income reaches into the 31% bracket. Reads the computed
// taxable income and bracket, so it answers for the return as last computed.
bool maximum_capital_gain_rate_applies();
