// korva_generate_returns COUNT [SEED] [--id]: COUNT generated returns as CSV on standard output,
// for the batch's benchmark and the scale-out test (see generated_returns.h).
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "tests/support/generated_returns.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fputs("usage: korva_generate_returns COUNT [SEED] [--id]\n", stderr);
        return 2;
    }
    const uint64_t count = std::strtoull(argv[1], nullptr, 10);
    const uint64_t seed = argc > 2 && argv[2][0] != '-' ? std::strtoull(argv[2], nullptr, 10) : 1;
    const bool with_id = std::strcmp(argv[argc - 1], "--id") == 0;
    constexpr uint64_t CHUNK = 10000;
    for (uint64_t first = 0; first < count; first += CHUNK) {
        std::string text =
            generated_csv(seed, first, first + CHUNK <= count ? CHUNK : count - first, with_id);
        if (first > 0)
            text.erase(0, text.find('\n') + 1); // one header
        std::fwrite(text.data(), 1, text.size(), stdout);
    }
    return std::fflush(stdout) == 0 ? 0 : 1;
}
