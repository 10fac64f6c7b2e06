// The field catalogue: the one list of every field of the return, for whatever needs to name,
// walk, store or check the fields (the field checks, the return file, the batch mode, the
// tests). One row per field: its stable key, its kind, the rule its check applies, where its
// text lives in the return record, its capacity and width, and its form and line label.
//
// A key is the record member's name; a row of a repeated group takes _1 to _6 after the name
// (dep_name_1, schb_int_amount_3). Keys are stable: return files and other programs store them.
// Rows come in the order a user meets the fields on the screens, then the lines no screen
// offers, then the derived texts. The record stays the plain struct the computation reads by
// name; the rows point into it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

enum class FieldKind : uint8_t {
    text,           // free text typed on a screen (names, numbers of forms, descriptions)
    amount,         // typed amount: whole dollars right-justified in 10 columns once checked
    mark,           // typed check box: marked when it holds an x or X
    count,          // typed small number
    year,           // typed date text of the tax-year heading
    answer,         // the key typed at the long-term capital gain question (one character)
    computed_mark,  // a box the computation marks; no screen offers it
    blank_mark,     // a box no screen offers and nothing marks
    blank_amount,   // an amount no screen offers and nothing writes
    derived_amount, // an amount text the computation rewrites on every run
    derived_count,  // a count the computation rewrites, without leading blanks
};

// The rule a field's check applies when the field is left, beyond the normal form of an amount
// (which every amount field gets).
enum class CheckRule : uint8_t {
    none,
    filing_status,     // no second filing status
    spouse_exemption,  // line 6b: not with status single or married filing separately
    capital_gain,      // line 13: capital loss limit, long-term gain question
    gain_distribution, // line 14: capital loss limit with line 13
    business_income,   // line 12: the self-employed health insurance worksheet
    social_security,   // line 21a: the social security benefits worksheet
    dependent_box,     // line 33b: the dependent's standard deduction worksheet
    medical_expenses,  // Schedule A: the allowable medical deduction box
    job_expenses,      // Schedule A line 20: the allowable job expenses box
};

struct Field {
    const char* key;
    FieldKind kind;
    CheckRule rule;
    char* text;        // the field's text in the record (ltcg_answer: its one character)
    uint8_t capacity;  // bytes of the buffer, the terminator included (1 for the answer)
    uint8_t width;     // characters the field holds: what a screen accepts for an entered field
    const char* label; // form and line as a person would say it
};

// Every field, in catalogue order.
std::span<const Field> field_catalogue();

// The row of a key, or nullptr.
const Field* field_by_key(std::string_view key);
// The row whose text is this buffer of the record, or nullptr.
const Field* field_by_text(const char* text);

// Typed by the user on a screen (the answer to the capital gain question is not: it is asked).
bool is_entered(FieldKind kind);
// Kept in a return file: what a user typed or answered. Everything else is recomputed or empty.
bool is_stored(FieldKind kind);

// The field's text as stored (the answer: its character, or nothing before it is given).
std::string_view field_value(const Field& field);
// Replaces the field's text; a text longer than the field's width is cut to it.
void field_assign(const Field& field, std::string_view value);
