// Returns made up at random for the batch's tests and benchmark: the mix of a real file of
// returns (every filing status, wages, interest and dividends with Schedule B, itemizers,
// business income, capital gains with the long-term question, social security, the elderly,
// dependants), typed as a person would, names in UTF-8 and some with commas. Row n of a seed
// is always the same row, whatever rows are made with it.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

// The keys of the generated columns, in their order.
std::span<const char* const> generated_keys();

// The values of row index (0-based) of seed, one per key; empty where the row gives none.
void generated_row(uint64_t seed, uint64_t index, std::vector<std::string>& values);

// Rows first .. first + count - 1 as CSV, after a header line; with_id puts an id column first
// (the row's index + 1).
std::string generated_csv(uint64_t seed, uint64_t first, uint64_t count, bool with_id);
