// The summary of the computed return (F1) as data: its headings and its two columns of lines,
// each line a label and the computed text it shows, at the places the summary screen shows them;
// and the same labels and values as a plain list, for a program without a screen.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

// One line of the summary: its row in the summary pane, its label (dot leaders included) and
// the computed text of the return record that it shows as stored.
struct SummaryLine {
    int16_t row;
    const char* label;
    const char* value;
};

// A column of lines: the pane columns of its labels and of its values.
struct SummaryColumn {
    int16_t label_col;
    int16_t value_col;
    std::span<const SummaryLine> lines;
};

// A heading of the summary pane at (col, row).
struct SummaryHeading {
    int16_t col;
    int16_t row;
    const char* text;
};

// Form 1040 totals on the left; Schedule A groups and Schedule B totals on the right.
extern const std::span<const SummaryColumn> summary_columns;
extern const std::span<const SummaryHeading> summary_headings;

struct SummaryPair {
    const char* label;
    const char* value;
};

// Every line's label and value, the left column from top to bottom and then the right one. The
// values are the record's texts as the last compute_return left them: compute first.
std::vector<SummaryPair> summary_pairs();

// The same as text, a line each: the label, a blank and the value, as the summary screen shows
// them side by side.
std::string summary_text();
