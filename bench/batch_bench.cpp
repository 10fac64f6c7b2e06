// The batch's throughput: korva --batch on a million generated returns (tests/support/
// generated_returns.h), run as a script runs it, input from a file and output to /dev/null.
// Reports the returns per second (of the wall clock, best and median of three runs), the CPU
// time, and the peak memory for a tenth of the returns and for all of them, which should be the
// same: the batch streams.
//
//   korva_batch_bench [RETURNS]
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/generated_returns.h"

namespace {

namespace fs = std::filesystem;

constexpr uint64_t SEED = 1;
constexpr uint64_t CHUNK = 10000;

void write_returns(const fs::path& path, uint64_t count) {
    std::ofstream out(path, std::ios::binary);
    for (uint64_t first = 0; first < count; first += CHUNK) {
        std::string text = generated_csv(SEED, first, std::min(CHUNK, count - first), false);
        if (first > 0)
            text.erase(0, text.find('\n') + 1); // one header
        out << text;
    }
}

struct Run {
    double seconds;
    double cpu_seconds;
    long peak_kb;
    int status;
};

Run run_batch(const fs::path& input) {
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        const int in = open(input.c_str(), O_RDONLY);
        const int null = open("/dev/null", O_WRONLY);
        dup2(in, 0);
        dup2(null, 1);
        execl(KORVA_BINARY, KORVA_BINARY, "--batch", static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    const auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
    return {elapsed.count(), seconds(usage.ru_utime) + seconds(usage.ru_stime), usage.ru_maxrss,
            WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status)};
}

} // namespace

int main(int argc, char** argv) {
    const uint64_t returns = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 1000000;
    const fs::path dir =
        fs::temp_directory_path() / ("korva-batch-bench-" + std::to_string(getpid()));
    fs::create_directories(dir);
    const fs::path tenth = dir / "tenth.csv", all = dir / "all.csv";
    write_returns(tenth, returns / 10);
    write_returns(all, returns);

    const double megabytes = static_cast<double>(fs::file_size(all)) / 1e6;
    const Run small = run_batch(tenth);
    std::vector<Run> runs;
    runs.reserve(3);
    for (int i = 0; i < 3; ++i)
        runs.push_back(run_batch(all));
    fs::remove_all(dir);
    for (const Run& r : runs) {
        if (r.status != 0 || small.status != 0) {
            std::fprintf(stderr, "korva --batch ended with status %d\n", r.status);
            return 1;
        }
    }
    std::sort(runs.begin(), runs.end(),
              [](const Run& a, const Run& b) { return a.seconds < b.seconds; });
    const double n = static_cast<double>(returns);
    std::printf("korva --batch, %llu generated returns (%.1f MB of CSV), output to /dev/null:\n",
                static_cast<unsigned long long>(returns), megabytes);
    std::printf("  best of 3:  %8.3f s  %9.0f returns/s\n", runs[0].seconds, n / runs[0].seconds);
    std::printf("  median:     %8.3f s  %9.0f returns/s\n", runs[1].seconds, n / runs[1].seconds);
    std::printf("  CPU time (best run): %.3f s, %.2f microseconds a return\n", runs[0].cpu_seconds,
                runs[0].cpu_seconds / n * 1e6);
    std::printf("  peak RSS: %ld KB for %llu returns, %ld KB for %llu\n", small.peak_kb,
                static_cast<unsigned long long>(returns / 10), runs[0].peak_kb,
                static_cast<unsigned long long>(returns));
    return 0;
}
