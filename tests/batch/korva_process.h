// The real korva binary run as a script runs it: no terminal at all, standard input given as
// bytes, standard output and standard error read back whole.
#pragma once

#include <string>
#include <vector>

struct KorvaProcess {
    int status; // the exit status; 128 + signal when a signal ended it
    std::string out;
    std::string err;
};

KorvaProcess run_korva(const std::vector<std::string>& args, const std::string& input = "");
