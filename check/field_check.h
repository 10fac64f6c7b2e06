// Field checks: judge and normalise a field when it is left, answering with what the editor is
// to do about it. A field's rule is found through its row of the field catalogue; amounts are
// rewritten in their normal form, every other entry stays as typed.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "data/field_catalogue.h"

enum class CheckResult : uint8_t {
    ok,               // nothing to show
    redraw,           // the amount was rewritten: show its new text
    yes_and_no,       // error: YES and NO of one question both marked
    two_statuses,     // error: a second filing status marked
    spouse_exemption, // error: line 6b with status single or married filing separately
    not_number,       // error: an amount that is not a number or too large to hold
    dependent_self,   // error: line 33b with line 6a marked
    capital_loss,     // error: the capital loss exceeds the yearly limit
    medical,          // the allowable medical deduction box
    job_expenses,     // the allowable job expenses box
    ltcg_question,    // the long-term capital gain question
    dep_worksheet,    // the dependent's standard deduction worksheet
    seh_worksheet,    // the self-employed health insurance worksheet
    ss_worksheet,     // the social security benefits worksheet
};

// Checks the field whose text is target (a field of the return record) as it is left: first
// whether any question has YES and NO both marked, then the field's own rules and the normal
// form of an amount.
CheckResult check_field(char* target);

// The field's own rules alone, and the normal form of an amount, for a field that was not typed:
// no question is asked, so none is considered (the long-term capital gain question, which
// computes the return to decide, is never an error).
CheckResult check_own_rules_without_questions(const Field& field);

// The YES and NO boxes of each question, in the order they are checked.
std::span<char* const[2]> yes_no_questions();

// Whether the editor answers the result with an error box, the entry staying as typed.
bool is_error(CheckResult result);

// What an error result says, in a few words ("yes and no both marked").
std::string_view check_error_text(CheckResult result);

// 1 when the text holds a character other than blanks, '-', '.' and digits.
int not_numeric(const char* text);
