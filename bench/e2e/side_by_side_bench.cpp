// KORVA beside `dialog --form` in the same pseudo-terminal (80x25, xterm-256color, UTF-8): the
// same 46 characters typed into a 46-wide field, start-up to a settled first screen, peak
// resident set, and KORVA's whole-screen changes (PgDn through the seven Form 1040 screens, the
// summary opened and closed) against dialog drawing its whole form. CPU is the program's own
// (user and system) from its CPU clock; bytes are what it sent the terminal. Each figure is
// taken over several fresh runs of each program, taken in turns.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "bench/e2e/contenders.h"

namespace {

const std::string address = "1234 NORTH WASHINGTON BOULEVARD APT 5B ANYTOWN"; // 46 characters
constexpr int rounds = 5;

bool skip_without_dialog(benchmark::State& state) {
    if (dialog_available())
        return false;
    state.SkipWithError("dialog is not installed (make bench installs it)");
    for (auto _ : state) {
    }
    return true;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

double micros(double seconds) {
    return seconds * 1e6;
}

struct StartUp {
    double wall_ms; // median
    double cpu_us;  // median
};

StartUp start_up(Contender c) {
    std::vector<double> wall, cpu;
    for (int i = 0; i < rounds; ++i) {
        Korva k(contender_run(c));
        k.wait_settled();
        wall.push_back(
            std::chrono::duration<double, std::milli>(k.last_output_at() - k.started_at()).count());
        cpu.push_back(micros(k.cpu_seconds()));
    }
    return {median(wall), median(cpu)};
}

void BM_StartUpToSettledScreen(benchmark::State& state) {
    if (skip_without_dialog(state))
        return;
    for (auto _ : state) {
        const StartUp korva = start_up(KORVA);
        const StartUp dialog = start_up(DIALOG);
        state.counters["korva_ms"] = korva.wall_ms;
        state.counters["dialog_ms"] = dialog.wall_ms;
        state.counters["korva_cpu_us"] = korva.cpu_us;
        state.counters["dialog_cpu_us"] = dialog.cpu_us;
    }
}
BENCHMARK(BM_StartUpToSettledScreen)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// Per typed character, over every round of both programs; peak RSS at the end of a round.
void BM_TypedCharacter(benchmark::State& state) {
    if (skip_without_dialog(state))
        return;
    for (auto _ : state) {
        Cost total[2] = {};
        long peak_rss_kb[2] = {};
        for (int i = 0; i < rounds; ++i) {
            for (Contender c : {KORVA, DIALOG}) {
                Korva k(contender_run(c));
                if (!open_address_field(c, k)) {
                    state.SkipWithError("could not reach the address field");
                    return;
                }
                total[c] += type_each(k, address);
                peak_rss_kb[c] = std::max(peak_rss_kb[c], k.peak_rss_kb());
            }
        }
        const double chars = static_cast<double>(rounds * address.size());
        for (Contender c : {KORVA, DIALOG}) {
            const std::string name = contender_name(c);
            state.counters[name + "_cpu_us"] = micros(total[c].cpu_seconds) / chars;
            state.counters[name + "_bytes"] = static_cast<double>(total[c].bytes) / chars;
            state.counters[name + "_rss_kb"] = static_cast<double>(peak_rss_kb[c]);
        }
        state.counters["cpu_ratio"] = total[KORVA].cpu_seconds / total[DIALOG].cpu_seconds;
    }
}
BENCHMARK(BM_TypedCharacter)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// A whole form drawn again while the program runs: the terminal resized between 80x25 and 82x26,
// which makes each program redraw everything it shows. Per redraw, over every round.
Cost whole_form_redraw(Contender c) {
    Cost total{};
    int redraws = 0;
    for (int i = 0; i < rounds; ++i) {
        Korva k(contender_run(c));
        settle_on_form(c, k);
        for (int size : {1, 0, 1, 0}) {
            total += resize_and_redraw(c, k, 25 + size, 80 + 2 * size);
            ++redraws;
        }
    }
    return {total.cpu_seconds / redraws, total.bytes / static_cast<std::size_t>(redraws)};
}

const Cost& dialog_whole_form() {
    static const Cost cost = whole_form_redraw(DIALOG);
    return cost;
}

void BM_WholeFormRedraw(benchmark::State& state) {
    if (skip_without_dialog(state))
        return;
    for (auto _ : state) {
        const Cost korva = whole_form_redraw(KORVA);
        state.counters["korva_cpu_us"] = micros(korva.cpu_seconds);
        state.counters["korva_bytes"] = static_cast<double>(korva.bytes);
        state.counters["dialog_cpu_us"] = micros(dialog_whole_form().cpu_seconds);
        state.counters["dialog_bytes"] = static_cast<double>(dialog_whole_form().bytes);
    }
}
BENCHMARK(BM_WholeFormRedraw)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// PgDn from Form 1040 screen 0 through screens 1 to 6 and round to 0 again: per PgDn, against
// dialog drawing its whole form.
void BM_PgDnThroughForm1040(benchmark::State& state) {
    if (skip_without_dialog(state))
        return;
    for (auto _ : state) {
        Cost total{};
        int presses = 0;
        for (int i = 0; i < rounds; ++i) {
            Korva k(contender_run(KORVA));
            settle_on_form(KORVA, k);
            for (int screen = 0; screen < 7; ++screen, ++presses)
                total += cost_of(k, [&] { k.key("PgDn"); });
        }
        state.counters["korva_cpu_us"] = micros(total.cpu_seconds) / presses;
        state.counters["korva_bytes"] = static_cast<double>(total.bytes) / presses;
        state.counters["dialog_form_cpu_us"] = micros(dialog_whole_form().cpu_seconds);
        state.counters["cpu_ratio"] = total.cpu_seconds / presses / dialog_whole_form().cpu_seconds;
    }
}
BENCHMARK(BM_PgDnThroughForm1040)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// F1 on Form 1040 screen 0 and a key to close the summary: each against dialog drawing its whole
// form.
void BM_SummaryOpenAndClose(benchmark::State& state) {
    if (skip_without_dialog(state))
        return;
    for (auto _ : state) {
        Cost open{}, close{};
        for (int i = 0; i < rounds; ++i) {
            Korva k(contender_run(KORVA));
            settle_on_form(KORVA, k);
            open += cost_of(k, [&] { k.key("F1"); });
            close += cost_of(k, [&] { k.type("x"); });
        }
        state.counters["korva_open_cpu_us"] = micros(open.cpu_seconds) / rounds;
        state.counters["korva_close_cpu_us"] = micros(close.cpu_seconds) / rounds;
        state.counters["korva_open_bytes"] = static_cast<double>(open.bytes) / rounds;
        state.counters["korva_close_bytes"] = static_cast<double>(close.bytes) / rounds;
        state.counters["dialog_form_cpu_us"] = micros(dialog_whole_form().cpu_seconds);
    }
}
BENCHMARK(BM_SummaryOpenAndClose)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
