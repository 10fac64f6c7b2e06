// The one return of this run, empty at start.
#include "data/tax_return.h"

TaxReturn tax_return{};
ComputedValues computed{};
char ltcg_answer = 0;

void clear_whole_return() {
    tax_return = TaxReturn{};
    computed = ComputedValues{};
    ltcg_answer = 0;
}
