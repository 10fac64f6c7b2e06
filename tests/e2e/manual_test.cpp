// The manual page against the program: it lists the options that --help lists, no more and no
// fewer, and man renders it without a warning, each option standing in its OPTIONS section.
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <sstream>
#include <string>

#include "tests/e2e/harness.h"
#include "tests/support/files.h"

namespace {

using Options = std::set<std::string>;

// The options --help names: the first column of its lines indented by two blanks, where
// "S:SEG, O:OFF" names two.
Options help_options(const std::string& help) {
    Options options;
    std::istringstream lines(help);
    for (std::string line; std::getline(lines, line);) {
        if (!line.starts_with("  ") || line.size() < 3 || line[2] == ' ')
            continue;
        std::string column = line.substr(2, line.find("  ", 2) - 2);
        for (size_t comma; (comma = column.find(", ")) != std::string::npos;) {
            options.insert(column.substr(0, comma));
            column.erase(0, comma + 2);
        }
        options.insert(column);
    }
    return options;
}

bool is_macro_name(const std::string& word) {
    return word.size() == 2 && std::isupper(static_cast<unsigned char>(word[0])) &&
           std::islower(static_cast<unsigned char>(word[1]));
}

// The text of an mdoc line's arguments as the macros print it: Fl puts a dash before the next
// word, Ns joins the next word without a blank, Op puts the rest of the line in brackets, a
// closing delimiter joins the word before it, and the other macro names print nothing
// themselves.
std::string mdoc_text(const std::string& arguments) {
    std::istringstream words(arguments);
    std::string out;
    bool join = false, dash = false, optional = false;
    for (std::string word; words >> word;) {
        if (word == "Ns" || word == "Fl") {
            (word == "Ns" ? join : dash) = true;
            continue;
        }
        if (word == "Op") {
            out += join ? "[" : " [";
            optional = true;
            join = true;
            continue;
        }
        if (is_macro_name(word))
            continue;
        for (size_t escape; (escape = word.find("\\-")) != std::string::npos;)
            word.replace(escape, 2, "-");
        const bool closing =
            word.size() == 1 && std::string(".,:;)]?!").find(word) != std::string::npos;
        if (!out.empty() && !join && !closing)
            out += ' ';
        out += (dash ? "-" : "") + word;
        join = dash = false;
    }
    return optional ? out + "]" : out;
}

// The tags of the items of the OPTIONS section's own list.
Options manual_options(const std::string& source) {
    Options options;
    std::istringstream lines(source);
    bool in_section = false;
    int depth = 0;
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with(".Sh "))
            in_section = line == ".Sh OPTIONS";
        else if (in_section && line.starts_with(".Bl"))
            ++depth;
        else if (in_section && line.starts_with(".El"))
            --depth;
        else if (in_section && depth == 1 && line.starts_with(".It "))
            options.insert(mdoc_text(line.substr(4)));
    }
    return options;
}

TEST(Manual, ListsTheOptionsOfHelp) {
    const PlainRun help = run_without_terminal({"--help"});
    ASSERT_EQ(help.status, 0);
    const Options from_help = help_options(help.out);
    EXPECT_TRUE(from_help.count("R:ROWS") && from_help.count("--help")) << "the usage was read";
    EXPECT_EQ(manual_options(read_file(KORVA_MANUAL)), from_help);
}

TEST(Manual, RendersWithoutWarningsShowingEveryOption) {
    const std::string man = std::string("MANWIDTH=80 man --warnings -l '") + KORVA_MANUAL + "'";
    EXPECT_EQ(command_output(man + " 2>&1 >/dev/null"), "");
    const std::string page = command_output(man + " 2>/dev/null");
    const size_t options = page.find("\nOPTIONS\n");
    ASSERT_NE(options, std::string::npos) << page;
    const std::string section = page.substr(options, page.find("\nKEYS\n") - options);
    for (const std::string& option : manual_options(read_file(KORVA_MANUAL)))
        EXPECT_NE(section.find("\n     " + option), std::string::npos) << option;
}

} // namespace
