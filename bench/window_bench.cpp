// The window manager's cost on the headless console: a framed window over the full screen
// opened, filled line by line and closed (the rebuild included), and the text output alone.
#include <benchmark/benchmark.h>

#include <string>

#include "tests/support/headless.h"
#include "window/video.h"
#include "window/winmgr.h"

namespace {

void fill_base_screen() {
    std::string line(80, '.');
    for (int16_t row = 1; row <= 25; ++row)
        put_text_at(1, row, line.c_str());
}

void BM_FramedWindowOpenWriteClose(benchmark::State& state) {
    headless_start();
    fill_base_screen();
    const std::string line(78, 'x');
    for (auto _ : state) {
        WinHandle w = win_open(2, 2, 78, 23, box_single, "", video.normal_attr, video.reverse_attr);
        for (int16_t row = 1; row <= 23; ++row)
            win_puts(w, 1, row, line.c_str());
        win_close(w);
    }
    benchmark::DoNotOptimize(headless_char(40, 12));
}
BENCHMARK(BM_FramedWindowOpenWriteClose);

void BM_WriteIntoCoveredWindow(benchmark::State& state) {
    headless_start();
    WinHandle below = win_open(2, 2, 78, 23, box_single, "", 0x07, 0x70);
    win_open(10, 10, 20, 3, box_single, "", 0x07, 0x70);
    const std::string line(78, 'y');
    for (auto _ : state)
        for (int16_t row = 1; row <= 23; ++row)
            win_puts(below, 1, row, line.c_str());
}
BENCHMARK(BM_WriteIntoCoveredWindow);

void BM_FullScreenText(benchmark::State& state) {
    headless_start();
    for (auto _ : state)
        fill_base_screen();
    benchmark::DoNotOptimize(headless_char(80, 25));
}
BENCHMARK(BM_FullScreenText);

} // namespace
