// The program's response to keystrokes, measured end to end: the real binary in a
// pseudo-terminal, driven through a scripted session of typing, moving between fields and
// screens and opening the summary. Reports the program's CPU time per key, the bytes it sends the
// terminal per key and its peak resident set, and how long a 100 KB paste takes to be worked
// through. (side_by_side_bench.cpp compares single keystrokes with dialog.)
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <string>
#include <vector>

#include "data/screens.h"
#include "data/tax_return.h"
#include "tests/e2e/harness.h"

namespace {

// One Form 1040 screen's worth of keys: the summary and back, then every input field filled
// and left with Enter (the last Enter moves on to the next screen). The lines that open a
// worksheet are passed with Down, so the session stays on the Form 1040 screens.
std::vector<std::string> screen_keys(ScreenTable table) {
    std::vector<std::string> keys = {"F1", "x"};
    for (int i = 0; table[i].col != 0; ++i) {
        if (table[i].width == 0)
            continue;
        const char* t = table[i].target;
        if (t == tax_return.f1040_12 || t == tax_return.f1040_21a || t == tax_return.f1040_33b) {
            keys.push_back("Down");
            continue;
        }
        for (const char* k : {"1", "2", "Left", "3", "End"})
            keys.push_back(k);
        keys.push_back("Enter");
    }
    return keys;
}

void send(Korva& k, const std::string& key) {
    if (key.size() == 1)
        k.type(key);
    else
        k.key(key);
}

void BM_KeystrokeSession(benchmark::State& state) {
    for (auto _ : state) {
        Korva k;
        k.past_welcome();
        k.wait_settled();

        const double cpu_before = k.cpu_seconds();
        const size_t bytes_before = k.bytes_received();
        size_t keys = 0;
        for (int round = 0; keys < 500; ++round) {
            for (int s = 0; s < 7; ++s) {
                for (const std::string& key : screen_keys(form1040_screens[s])) {
                    send(k, key);
                    ++keys;
                }
                k.wait_settled();
            }
        }
        const double cpu = k.cpu_seconds() - cpu_before;
        const size_t bytes = k.bytes_received() - bytes_before;

        state.counters["keys"] = static_cast<double>(keys);
        state.counters["cpu_us_per_key"] = cpu * 1e6 / static_cast<double>(keys);
        state.counters["bytes_per_key"] = static_cast<double>(bytes) / static_cast<double>(keys);
        state.counters["peak_rss_kb"] = static_cast<double>(k.peak_rss_kb());
    }
}
BENCHMARK(BM_KeystrokeSession)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// 100 KB of pasted text (words and blanks, no control keys) into the first name field, then F1:
// the time from the first byte of the paste until the summary that F1 opens is on the screen,
// that is until every pasted key has been dealt with.
void BM_Paste100KB(benchmark::State& state) {
    std::string text;
    while (text.size() < size_t{100} * 1024)
        text += "JOHN Q PUBLIC 123 MAIN ST ";
    for (auto _ : state) {
        Korva k;
        k.past_welcome();
        k.wait_settled();
        const auto start = std::chrono::steady_clock::now();
        const double cpu_before = k.cpu_seconds();
        k.paste(text);
        k.key("F1");
        k.wait_text("1991 FEDERAL INCOME TAX REPORT");
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        state.counters["paste_seconds"] = took.count();
        state.counters["cpu_seconds"] = k.cpu_seconds() - cpu_before;
    }
}
BENCHMARK(BM_Paste100KB)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
