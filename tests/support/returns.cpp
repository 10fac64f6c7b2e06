// Helpers for tests that build a return (see returns.h).
#include "tests/support/returns.h"

#include <cstring>

#include "data/tax_return.h"

void clear_return() {
    tax_return = TaxReturn{};
    computed = ComputedValues{};
    ltcg_answer = 0;
}

void copy_field(char* field, std::size_t cap, const char* text) {
    if (cap == 0)
        return;
    std::size_t n = std::strlen(text);
    if (n > cap - 1)
        n = cap - 1;
    std::memcpy(field, text, n);
    field[n] = '\0';
}
