// Running the documents of a print run into the scripted printer and reading them back as
// lines, for the tests of the printed documents.
#pragma once

#include <string>
#include <vector>

#include "recording_printer.h"
#include "report/print_forms.h"
#include "report/printer.h"

// The bytes of one print run of the current return (no recomputation): the Form 1040 copy,
// then print_schedules.
inline std::string print_run_bytes() {
    recording_printer::install();
    print_return();
    recording_printer::uninstall();
    return recording_printer::bytes;
}

// The text split at line feeds; every line of a document ends with one, so nothing follows the
// last.
inline std::vector<std::string> split_lines(const std::string& bytes) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t lf; (lf = bytes.find('\n', start)) != std::string::npos; start = lf + 1)
        lines.push_back(bytes.substr(start, lf - start));
    if (start != bytes.size())
        lines.push_back(bytes.substr(start)); // an unterminated tail shows up in the tests
    return lines;
}
