// compute_return on a full return: every section of the computation in use (Schedules A and B,
// the worksheets, the itemized-deduction reduction, the exemption phase-out, taxable benefits,
// the 28% capital gain rate, credits, other taxes and payments). It runs on every F1, F5,
// worksheet exit and line-13 check, so it must stay far below a keystroke's budget.
#include <benchmark/benchmark.h>

#include "calc/compute.h"
#include "tests/support/returns.h"

namespace {

void enter_full_return() {
    clear_return();
    set_field(tax_return.status_joint, "X");
    set_field(tax_return.f1040_6a, "X");
    set_field(tax_return.f1040_6b, "X");
    set_field(tax_return.dep_lived_count, "2");
    set_field(tax_return.age65_you, "X");
    set_field(tax_return.f1040_7, "    180000");
    set_field(tax_return.f1040_10, "       700");
    set_field(tax_return.f1040_12, "      9000");
    set_field(tax_return.f1040_13, "     40000");
    set_field(tax_return.f1040_16b, "      2000");
    set_field(tax_return.f1040_21a, "     12000");
    set_field(tax_return.f1040_24a, "      2000");
    set_field(tax_return.f1040_47, "      1272");
    set_field(tax_return.tax_4970, "       100");
    set_field(tax_return.f1040_41, "       480");
    set_field(tax_return.credit_3800, "       200");
    set_field(tax_return.recapture_4255, "        50");
    set_field(tax_return.f1040_54, "     52000");
    set_field(tax_return.f1040_55, "      4000");
    set_field(tax_return.medical_expenses, "     30000");
    set_field(tax_return.scha_5, "      9000");
    set_field(tax_return.scha_6, "      4000");
    set_field(tax_return.scha_9a, "     14000");
    set_field(tax_return.scha_11, "      1000");
    set_field(tax_return.scha_13, "      3000");
    set_field(tax_return.casualty_loss, "      2500");
    set_field(tax_return.scha_19, "      6000");
    set_field(tax_return.gambling_losses, "       300");
    for (auto& row : tax_return.schb_int_amount)
        set_field(row, "      1200");
    for (auto& row : tax_return.schb_div_amount)
        set_field(row, "       900");
    set_field(tax_return.schb_3, "       400");
    set_field(tax_return.schb_7, "       300");
    set_field(tax_return.excl_sec911, "      1500");
    set_field(tax_return.se_health_premiums, "      4000");
    ltcg_answer = 'Y';
}

// Every special computation applies to the return measured.
bool every_section_used() {
    compute_return();
    compute_return(); // lines 8a and 9 now hold the Schedule B results
    const ComputedValues& c = computed;
    return c.itemized_reduction > 0 && c.exemption_reduction > 0 && c.taxable_ss > 0 &&
           c.se_health_deduction > 0 && c.seh_to_medical > 0 && c.income_tax == c.cg_28_tax &&
           c.schb_interest_net > 0 && c.schb_dividends_net > 0 && c.total_credits > 0 &&
           c.recapture_total > 0 && c.refund + c.amount_owed > 0;
}

void BM_compute_return_full(benchmark::State& state) {
    enter_full_return();
    if (!every_section_used())
        state.SkipWithError("the return does not use every section");
    for (auto _ : state) {
        compute_return();
        benchmark::DoNotOptimize(computed);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_compute_return_full);

} // namespace
