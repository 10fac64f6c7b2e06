// The filing status and the 1991 constants of each status (see filing_status.h).
#include "calc/filing_status.h"

#include "calc/amount.h"
#include "data/tax_return.h"

// clang-format off
const StatusConstants status_constants[FILING_STATUS_COUNT] = {
    //                 15% to  28% to  std    per box  threshold  step   range   ss base
    /* single     */ { 20350,  49300,  3400,  850,     100000,    2500,  122500, 25000 },
    /* joint      */ { 34000,  82150,  5700,  650,     150000,    2500,  122500, 32000 },
    /* separate   */ { 17000,  41075,  2850,  650,      75000,    1250,   61250,     0 },
    /* head of hh */ { 27300,  70450,  5000,  850,     125000,    2500,  122500, 25000 },
    /* widow(er)  */ { 34000,  82150,  5700,  650,     150000,    2500,  122500, 25000 },
};
// clang-format on
// Married filing separately: the base amount is 0 for spouses who lived together at any time in
// the year; the social security step applies 25000 when the worksheet says they did not.

namespace {

const char* status_box(FilingStatus status) {
    switch (status) {
    case STATUS_SINGLE:
        return tax_return.status_single;
    case STATUS_JOINT:
        return tax_return.status_joint;
    case STATUS_SEPARATE:
        return tax_return.status_separate;
    case STATUS_HOH:
        return tax_return.status_hoh;
    case STATUS_WIDOW:
        return tax_return.status_widow;
    }
    return tax_return.status_single;
}

} // namespace

FilingStatus filing_status(const StatusOrder& order) {
    FilingStatus status = STATUS_SINGLE;
    for (FilingStatus box : order.box)
        if (is_marked(status_box(box)))
            status = box;
    return status;
}
