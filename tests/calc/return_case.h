// Table-driven returns for the computation tests: a named case lists the fields to enter, the
// capital gain answer, and the computed values and texts expected after compute_return.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "data/tax_return.h"

struct FieldEntry {
    const char* name;
    char* field;
    std::size_t cap;
    const char* text;
};

struct ValueWant {
    const char* name;
    const float* value;         // a float value, or
    const int32_t* whole_value; // the one integer value (cg_28_tax)
    double want;
};

struct TextWant {
    const char* name;
    const char* text;
    const char* want;
    bool justified; // want is compared right-justified in 10 columns
};

#define ENTER(f, t)                                                                                \
    FieldEntry {                                                                                   \
#f, tax_return.f, sizeof tax_return.f, t                                                   \
    }
#define MARK(f) ENTER(f, "X")
#define VALUE(v, w)                                                                                \
    ValueWant {                                                                                    \
#v, &computed.v, nullptr, w                                                                \
    }
#define WHOLE_VALUE(v, w)                                                                          \
    ValueWant {                                                                                    \
#v, nullptr, &computed.v, w                                                                \
    }
#define AMOUNT(f, w)                                                                               \
    TextWant {                                                                                     \
#f, tax_return.f, w, true                                                                  \
    }
#define TEXT(f, w)                                                                                 \
    TextWant {                                                                                     \
#f, tax_return.f, w, false                                                                 \
    }

struct ReturnCase {
    const char* name;
    std::vector<FieldEntry> entries = {};
    std::vector<ValueWant> values = {};
    std::vector<TextWant> texts = {};
    char answer = 0;
};

// Clears the record, enters the case's fields and answer.
void enter_case(const ReturnCase& c);

// Enters the case, computes the return and checks every expectation (a failure names the case).
void check_case(const ReturnCase& c);

// "7" as it stands in an amount field: right-justified in 10 columns.
const char* justified(const char* text);
