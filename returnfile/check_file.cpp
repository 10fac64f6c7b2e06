// The --check mode (see check_file.h).
#include "returnfile/check_file.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "returnfile/return_store.h"

int check_return_file(const std::string& path) {
    // The program would start an empty return for a missing file; a check of one is a mistake
    // in the name more likely than not.
    struct stat st;
    if (stat(path.c_str(), &st) != 0) {
        std::fprintf(stderr, "%s: %s\n", path.c_str(), std::strerror(errno));
        return 2;
    }
    const OpenOutcome outcome = load_return_file(path);
    for (const std::string& problem : outcome.problems)
        std::fprintf(stderr, "%s\n", problem.c_str());
    if (!outcome.problems.empty())
        return 2;
    for (const LoadWarning& warning : outcome.warnings)
        std::fprintf(stderr, "%s (kept as typed)\n", warning.message.c_str());
    return outcome.warnings.empty() ? 0 : 1;
}
