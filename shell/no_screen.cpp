// --print, --summary and --batch (see no_screen.h). A loaded file's warnings go to standard error
// as --check gives them, and the return is used as loaded, as the program on the terminal does.
#include "shell/no_screen.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "batch/batch_run.h"
#include "batch/output_columns.h"
#include "calc/compute.h"
#include "report/print_forms.h"
#include "report/printer.h"
#include "report/printer_stdout.h"
#include "report/summary.h"
#include "returnfile/return_store.h"

namespace {

// Loads the file at path into the return, reporting on standard error; false when it is missing
// or refused. A missing file would be an empty return: for a script, a mistyped name.
bool load_for_script(const std::string& path) {
    if (access(path.c_str(), F_OK) != 0 && errno == ENOENT) {
        std::fprintf(stderr, "korva: %s: %s\n", path.c_str(), std::strerror(ENOENT));
        return false;
    }
    const OpenOutcome outcome = load_return_file(path);
    for (const std::string& problem : outcome.problems)
        std::fprintf(stderr, "%s\n", problem.c_str());
    for (const LoadWarning& warning : outcome.warnings)
        std::fprintf(stderr, "%s (kept as typed)\n", warning.message.c_str());
    return outcome.problems.empty();
}

} // namespace

int print_return_file(const std::string& path, const std::string& dest) {
    if (!load_for_script(path))
        return 2;
    if (dest == "-") {
        printer_set_device(&standard_output_printer);
    } else if (!dest.empty()) {
        printer_set_destination(dest);
    }
    compute_return(); // as the print command does
    const PrinterStatus status = printer_status();
    if (status.out_of_paper)
        std::fputs("korva: printer out of paper, nothing printed\n", stderr);
    if (status.not_responding)
        std::fputs("korva: printer not responding, nothing printed\n", stderr);
    if (!printer_ready(status))
        return 1;
    if (!print_return()) {
        std::fputs("korva: printer not responding, the print run failed\n", stderr);
        return 1;
    }
    return 0;
}

int summarise_return_file(const std::string& path) {
    if (!load_for_script(path))
        return 2;
    compute_return(); // as the summary screen does
    const std::string text = summary_text();
    if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() ||
        std::fflush(stdout) != 0) {
        std::fprintf(stderr, "korva: writing standard output: %s\n", std::strerror(errno));
        return 2;
    }
    return 0;
}

int run_batch_mode(const std::string& columns) {
    std::vector<const Field*> selected = default_output_columns();
    if (columns == "help") {
        std::fputs(output_columns_help().c_str(), stdout);
        return 0;
    }
    if (!columns.empty()) {
        const std::string problem = select_output_columns(columns, selected);
        if (!problem.empty()) {
            std::fprintf(stderr, "korva: --columns: %s (korva --batch --columns=help lists them)\n",
                         problem.c_str());
            return 2;
        }
    }
    return run_batch(STDIN_FILENO, STDOUT_FILENO, stderr, selected);
}
