// The command line: the number of a display option, the six display options applied to the
// display state in order, and this port's own "--" options.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <tuple>
#include <vector>

#include "shell/startup.h"
#include "tests/support/case_name.h"
#include "tests/support/headless.h"
#include "window/video.h"

namespace {

// option_number starts at the third character and reads at most four, so "R:00437" yields 43 from
// "0043", and "R:12x4" stops at the x for 12. A leading blank or sign is taken, but "+-3" gives 0,
// and anything shorter than three characters gives 0.
TEST(OptionNumber, ReadsAtMostFourCharactersFromTheThird) {
    struct {
        const char* arg;
        int16_t n;
    } cases[] = {{"R:50", 50},     {"R:00437", 43},  {"R:0", 0},   {"R:", 0},
                 {"R", 0},         {"Rabc", 0},      {"R 43", 43}, {"R=+43", 43},
                 {"R:-5", -5},     {"R: 43", 43},    {"R:\t7", 7}, {"R:12x4", 12},
                 {"R:9999", 9999}, {"R:-999", -999}, {"R:+-3", 0}, {"", 0}};
    // The argument is printed in quotes so that a failing case with a blank or tab is visible in
    // the message.
    for (const auto& c : cases)
        EXPECT_EQ(option_number(c.arg), c.n) << '"' << c.arg << '"';
}

// The expected rows, cols and mode are those of the display state after the options are applied to
// a freshly detected 25 by 80 colour console in mode 3.
struct DisplayCase {
    const char* name;
    std::vector<const char*> args;
    int rows, cols;
    int mode;
};

class DisplayOptions : public testing::TestWithParam<DisplayCase> {};

TEST_P(DisplayOptions, SetTheDisplayState) {
    const DisplayCase& c = GetParam();
    headless_start(25, 80, true);
    video_detect();
    // The program name goes first, as in a real argv, so the options under test follow it.
    std::vector<const char*> argv{"korva"};
    argv.insert(argv.end(), c.args.begin(), c.args.end());
    apply_display_options(static_cast<int>(argv.size()), argv.data());
    EXPECT_EQ(video.rows, c.rows);
    EXPECT_EQ(video.cols, c.cols);
    EXPECT_EQ(video.mode, c.mode);
}

// The sizes go from 3 rows up to 255 columns: R:2, C:1, R:9999, C:256 and R:-5 are all dropped. A
// dropped size keeps any earlier accepted one, so R:50 followed by R:-1 leaves 50 rows.
INSTANTIATE_TEST_SUITE_P(
    Table, DisplayOptions,
    testing::Values(
        DisplayCase{"NoArguments", {}, 25, 80, 3},
        DisplayCase{"LowerCaseLetter", {"r=43"}, 43, 80, 3},
        DisplayCase{"ZeroOrNoNumberLeavesTheDefault", {"R:0", "R:", "R", "Rabc", "C:0"}, 25, 80, 3},
        DisplayCase{"BlankSeparatorAndSign", {"R 43", "C=+90"}, 43, 90, 3},
        DisplayCase{"LaterOneWins", {"R:50", "R:43"}, 43, 80, 3},
        DisplayCase{"OnlyTheFirstCharacterIsTheLetter", {"/R:43", "XR:43"}, 25, 80, 3},
        DisplayCase{"BRecordsModeTwo", {"B"}, 25, 80, 2},
        DisplayCase{"SegmentOffsetAndNAmongTheOthers",
                    {"S:1234", "R:43", "o:16", "N", "C:90", "n", "b"},
                    43,
                    90,
                    2},
        DisplayCase{"UnknownArgumentsIgnored", {"hello", "--bogus", "-R:30", "7"}, 25, 80, 3},
        DisplayCase{"SizesAtTheLimits", {"R:3", "C:255"}, 3, 255, 3},
        DisplayCase{"NegativeRowsIgnored", {"R:-5"}, 25, 80, 3},
        DisplayCase{"TooManyRowsIgnored", {"R:9999", "C:256"}, 25, 80, 3},
        DisplayCase{"TooFewIgnored", {"R:2", "C:1"}, 25, 80, 3},
        DisplayCase{"IgnoredSizeKeepsAnEarlierOne", {"R:50", "R:-1"}, 50, 80, 3}),
    CaseName());

// S, O and N are accepted and change nothing of the display state, on a colour terminal and on
// one without colour.
TEST(DisplayOptions, SegmentOffsetAndNHaveNoEffect) {
    // The check runs on both a colour and a monochrome console, since video_detect may set
    // different attributes on each.
    for (bool colour : {true, false}) {
        headless_start(25, 80, colour);
        video_detect();
        // Every output-area, mode, attribute and cursor field is gathered into one tuple, so one
        // comparison catches a change to any of them.
        auto state = [] {
            const VideoState& v = video;
            return std::tuple(v.rows, v.cols, v.out_top, v.out_bottom, v.out_left, v.out_right,
                              v.mode, v.text_attr, v.reverse_attr, v.normal_attr, v.cursor_live);
        };
        const auto before = state();
        const char* argv[] = {"korva", "S:1234", "s=-1", "O:16", "o", "N", "n:5"};
        // The count 7 must match the entries of argv, the program name included.
        apply_display_options(7, argv);
        EXPECT_EQ(state(), before) << "colour " << colour;
    }
}

struct PortCase {
    const char* name;
    std::vector<const char*> args;
    bool help, version, printer_given;
    const char* printer;
};

class PortOptionsTable : public testing::TestWithParam<PortCase> {};

TEST_P(PortOptionsTable, AreRecognised) {
    const PortCase& c = GetParam();
    std::vector<const char*> argv{"korva"};
    argv.insert(argv.end(), c.args.begin(), c.args.end());
    // Only the "--" options are under test here; a display option such as R:43 leaves every field
    // at its default.
    PortOptions o = parse_port_options(static_cast<int>(argv.size()), argv.data());
    EXPECT_EQ(o.help, c.help);
    EXPECT_EQ(o.version, c.version);
    EXPECT_EQ(o.printer_given, c.printer_given);
    EXPECT_EQ(o.printer, c.printer);
}

// Matching is exact: "--helpme", "--Version" and "--printer" without "=" are ignored. "--printer="
// with nothing after it leaves printer_given false, and when there are two destinations the later
// one wins.
INSTANTIATE_TEST_SUITE_P(
    Table, PortOptionsTable,
    testing::Values(
        PortCase{"None", {"R:43"}, false, false, false, ""},
        PortCase{"Help", {"--help"}, true, false, false, ""},
        PortCase{"Version", {"--version"}, false, true, false, ""},
        PortCase{"PrinterPath", {"--printer=/dev/usb/lp0"}, false, false, true, "/dev/usb/lp0"},
        PortCase{
            "PrinterCommand", {"--printer=|lp -d office"}, false, false, true, "|lp -d office"},
        PortCase{"LaterPrinterWins",
                 {"--printer=a.prn", "--printer=b.prn"},
                 false,
                 false,
                 true,
                 "b.prn"},
        PortCase{"EmptyPrinterLeavesTheDefault", {"--printer="}, false, false, false, ""},
        PortCase{"NotQuiteOurs",
                 {"--helpme", "--printer", "-printer=x", "--Version"},
                 false,
                 false,
                 false,
                 ""}),
    CaseName());

TEST(Usage, NamesEveryOption) {
    // "B " and "N " carry a blank, so the bare letter must stand as its own word in usage_text
    // rather than merely occur inside another word.
    for (const char* option : {"R:ROWS", "C:COLS", "B ", "S:SEG", "O:OFF", "N ", "--printer=DEST",
                               "--help", "--version", "--return=FILE", "--check", "--print[=DEST]",
                               "--summary", "--batch", "--columns=KEY,..."})
        EXPECT_NE(std::string(usage_text).find(option), std::string::npos) << option;
}

} // namespace
