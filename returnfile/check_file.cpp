// The --check mode (see check_file.h).
#include "returnfile/check_file.h"

#include <cstdio>

#include "returnfile/return_store.h"

int check_return_file(const std::string& path) {
    const OpenOutcome outcome = load_return_file(path);
    for (const std::string& problem : outcome.problems)
        std::fprintf(stderr, "%s\n", problem.c_str());
    if (!outcome.problems.empty())
        return 2;
    for (const LoadWarning& warning : outcome.warnings)
        std::fprintf(stderr, "%s (kept as typed)\n", warning.message.c_str());
    return outcome.warnings.empty() ? 0 : 1;
}
