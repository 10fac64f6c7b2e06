// Start-up: the command line (the six display options and this port's own "--" options), the
// display set-up and the welcome box.
#pragma once

#include <cstdint>
#include <string>

// The number of a display option: at most four characters from the third one on, read as a
// signed decimal (leading blanks and tabs, one sign, digits up to the first non-digit); 0 when
// there are no digits.
int16_t option_number(const char* arg);

// Rows and columns outside this range are ignored like 0: the cursor position is a byte per
// axis, and a framed window needs a cell inside its frame.
constexpr int16_t SCREEN_MIN = 3;
constexpr int16_t SCREEN_MAX = 255;

// Applies R, C and B, in order, to the display state (after video_detect); S, O and N are
// accepted and have no effect on a terminal.
void apply_display_options(int argc, const char* const* argv);

// This port's own options, the arguments that begin with "--".
struct PortOptions {
    bool help;
    bool version;
    bool printer_given;
    std::string printer;
    std::string return_path; // --return=FILE or --return FILE; empty: none
    bool check;              // --check: check the return file and exit
    bool print;              // --print[=DEST]: print the return file and exit
    std::string print_dest;  // its DEST ("-": standard output); empty: the --printer destination
    bool summary;            // --summary: write the return file's summary and exit
    bool batch;              // --batch: compute CSV returns from standard input and exit
    std::string columns;     // --columns=KEY,...: the batch's output columns; empty: none given
    std::string error;       // what is wrong with the options, when something is
};
PortOptions parse_port_options(int argc, const char* const* argv);

extern const char usage_text[];
extern const char version_text[];

// The welcome box: shown until a key is pressed, then closed.
void show_welcome();

// Everything before the navigator: the port's options (--help, --version, and the modes without
// a screen, --check, --print, --summary and --batch, end here),
// the return file, the terminal, display detection and options, the base window, the welcome box
// and the warnings of the return file.
void start_up(int argc, const char* const* argv);
