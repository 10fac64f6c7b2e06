// Start-up and the command line. A display option is one argument whose first character
// (upper-cased) is the letter; the second character is a free separator and the number starts
// at the third. Unknown arguments are ignored. Arguments beginning with "--" are this port's own.
#include "shell/startup.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "report/printer.h"
#include "returnfile/check_file.h"
#include "returnfile/return_store.h"
#include "shell/no_screen.h"
#include "shell/panel.h"
#include "shell/saving.h"
#include "window/keys.h"
#include "window/strutil.h"
#include "window/terminal.h"
#include "window/video.h"
#include "window/winmgr.h"

// The text --version writes to standard output before the program exits with status 0;
// KORVA_VERSION is joined into it by string-literal concatenation.
const char version_text[] = "korva " KORVA_VERSION "\n";

// Written to standard output for --help; when --help and --version are both given, start_up writes
// this one only.
const char usage_text[] =
    "Usage: korva [OPTION]...\n"
    "Prepare the 1991 US Form 1040 with Schedules A and B in a text terminal.\n"
    "\n"
    "Display options: a letter, any one character, then a decimal number (at most four\n"
    "characters; 0 or no number leaves the default; a later option wins), e.g. R:50.\n"
    "  R:ROWS          screen height in rows (default 25; 3 to 255)\n"
    "  C:COLS          screen width in columns (default 80; 3 to 255)\n"
    "  B               monochrome attributes (BIOS video mode 2)\n"
    "  S:SEG, O:OFF    video memory segment and offset (accepted; no effect on a terminal)\n"
    "  N               no CGA snow avoidance (accepted; no effect on a terminal)\n"
    "\n"
    "  --printer=DEST  where printing goes: a file or device (appended to), |COMMAND\n"
    "                  (run for each print run), or a PDF file named FILE.pdf or\n"
    "                  pdf:FILE (replaced at each print run); default korva.prn in\n"
    "                  this directory\n"
    "  --return=FILE   keep the return in FILE: read at start, saved as you type\n"
    "  --check         with --return: check FILE without a terminal and exit (status 0\n"
    "                  good, 1 warnings, 2 refused)\n"
    "  --print[=DEST]  with --return: print FILE as F5 does, without a terminal, to DEST\n"
    "                  (as --printer; - for standard output) or the --printer destination\n"
    "  --summary       with --return: write FILE's summary (F1) to standard output\n"
    "  --batch         without a terminal: returns as CSV rows on standard input, their\n"
    "                  computed lines as CSV on standard output (status 1: rows refused)\n"
    "  --columns=KEY,...  with --batch: the output columns; --columns=help lists them\n"
    "  --help          show this help and exit\n"
    "  --version       show the version and exit\n"
    "\n"
    "The terminal must be at least ROWS x COLS (80x25 by default).\n"
    "See korva(1) for the keys, printing and exit statuses.\n";

// For example, "R:50" gives 50 and "R:-12" gives -12, which set_screen_size then ignores;
// "rows=50" gives 0, because its slice "ws=5" starts with no digit.
int16_t option_number(const char* arg) {
    // Four characters and the terminating null, so "C:12345" is read as 1234.
    char digits[5];
    text_slice(arg, digits, 2, 4);
    const char* p = digits;
    while (*p == ' ' || *p == '\t')
        ++p;
    int sign = 1;
    if (*p == '+' || *p == '-')
        sign = *p++ == '-' ? -1 : 1;
    // At most four digits reach this loop, so n stays at most 9999 and the cast to int16_t cannot
    // overflow.
    int n = 0;
    while (*p >= '0' && *p <= '9')
        n = n * 10 + (*p++ - '0');
    return static_cast<int16_t>(sign * n);
}

// A number outside SCREEN_MIN..SCREEN_MAX, including the 0 of a missing number and any negative,
// leaves the field as it was, so the detected value or an earlier valid option stays.
static void set_screen_size(int16_t* field, int16_t n) {
    if (n >= SCREEN_MIN && n <= SCREEN_MAX)
        *field = n;
}

// S (video segment), O (video offset) and N (no snow avoidance) are accepted like every other
// argument and change nothing: a terminal has no video memory address and shows no snow.
void apply_display_options(int argc, const char* const* argv) {
    // Arguments are taken in order from the first after the program name, so of two valid R
    // options the later one sets the rows.
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        // Only the separate form needs skipping: "--return=FILE" is one argument starting with
        // '-', which matches no letter. When "--return" is last, ++i ends the loop.
        if (std::strcmp(arg, "--return") == 0) {
            ++i; // the file's name, whatever letter it begins with
            continue;
        }
        // The cast keeps toupper defined for bytes above 127. Only the first character chooses the
        // option, so any argument beginning with b or B selects monochrome.
        switch (std::toupper(static_cast<unsigned char>(arg[0]))) {
        case 'R':
            set_screen_size(&video.rows, option_number(arg));
            break;
        case 'C':
            set_screen_size(&video.cols, option_number(arg));
            break;
        case 'B':
            video_set_mode(2);
            break;
        default:
            break;
        }
    }
}

namespace {

// The value of an option given as --name=VALUE, or nullptr when arg is not that option.
const char* value_of(const char* arg, const char* prefix) {
    // A prefix match: "--printer=" alone gives a pointer to an empty string, not nullptr, so
    // callers check the value's first character themselves.
    const std::size_t n = std::strlen(prefix);
    return std::strncmp(arg, prefix, n) == 0 ? arg + n : nullptr;
}

} // namespace

// o{} starts every flag false and every string empty; a repeated option overwrites the earlier
// value, and a later error message replaces an earlier one.
PortOptions parse_port_options(int argc, const char* const* argv) {
    PortOptions o{};
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        const char* value = nullptr;
        if (std::strcmp(arg, "--help") == 0) {
            o.help = true;
        } else if (std::strcmp(arg, "--version") == 0) {
            o.version = true;
        } else if ((value = value_of(arg, "--printer=")) != nullptr && *value != '\0') {
            o.printer_given = true;
            o.printer = value;
        } else if (std::strcmp(arg, "--check") == 0) {
            o.check = true;
        } else if (std::strcmp(arg, "--print") == 0 || value_of(arg, "--print=") != nullptr) {
            o.print = true;
            // arg[7] is the character after "--print": '\0' for the bare option, which leaves
            // print_dest empty, or '=' for "--print=-", which gives "-".
            o.print_dest = arg[7] == '=' ? arg + 8 : "";
            if (arg[7] == '=' && o.print_dest.empty())
                o.error = "--print= needs a destination (- for standard output)";
        } else if (std::strcmp(arg, "--summary") == 0) {
            o.summary = true;
        } else if (std::strcmp(arg, "--batch") == 0) {
            o.batch = true;
        } else if ((value = value_of(arg, "--columns=")) != nullptr) {
            o.columns = value;
            if (o.columns.empty())
                o.error = "--columns needs a list of keys";
        } else if (std::strcmp(arg, "--return") == 0 || value_of(arg, "--return=") != nullptr) {
            // "--return" has eight characters, so arg[8] is '=' only in the joined form. Otherwise
            // the next argument is the name, whatever it holds, and i moves past it; as the last
            // argument it gives "" and the error.
            value = arg[8] == '=' ? arg + 9 : i + 1 < argc ? argv[++i] : "";
            if (*value == '\0')
                o.error = "--return needs the name of a return file";
            o.return_path = value;
        }
    }
    // Only the first problem is reported, so the mode checks below run only on options that parsed
    // cleanly.
    if (!o.error.empty())
        return o;
    // The flags add up as integers, so any two of the four modes together are refused.
    if (o.check + o.print + o.summary + o.batch > 1) {
        o.error = "--check, --print, --summary and --batch go one at a time";
    } else if (o.check && o.return_path.empty()) {
        o.error = "--check needs --return=FILE";
    } else if (o.print && o.return_path.empty()) {
        o.error = "--print needs --return=FILE";
    } else if (o.summary && o.return_path.empty()) {
        o.error = "--summary needs --return=FILE";
    } else if (o.batch && !o.return_path.empty()) {
        o.error = "--batch reads its returns from standard input, not from --return";
    } else if (!o.columns.empty() && !o.batch) {
        o.error = "--columns needs --batch";
    }
    return o;
}

void show_welcome() {
    const std::string blank = panel_content("", 1);
    const std::string panel[] = {
        panel_top(),
        panel_content("Thank you for trying KORVA.  This program will allow you to", 3),
        blank,
        panel_content("prepare your 1040 federal income tax return for 1991 and will", 3),
        blank,
        panel_content("print an IRS-approved version of the Schedule A and Schedule B.", 3),
        blank,
        panel_divider(),
        blank,
        panel_content("<< PRESS ANY KEY TO CONTINUE >>", 18),
        panel_bottom(),
    };
    // The lines are written from row 2 at column 5 of the window, one row each.
    WinHandle w = win_open(2, 2, 78, 14, box_single, "", video.normal_attr, video.normal_attr);
    int16_t row = 2;
    for (const std::string& line : panel)
        win_puts(w, 5, row++, line.c_str());
    win_select(w);
    // The whole keystroke is discarded: the scan code of an extended key must not reach the
    // first screen as a typed character.
    char key = 0, ext = 0;
    read_key(&key, &ext);
    win_close(w);
}

namespace {

// Each problem goes to standard error on its own line, then the program exits with status 2,
// before the screen has been touched.
[[noreturn]] void refuse(const std::vector<std::string>& problems) {
    for (const std::string& problem : problems)
        std::fprintf(stderr, "%s\n", problem.c_str());
    std::exit(2);
}

} // namespace

void start_up(int argc, const char* const* argv) {
    PortOptions port = parse_port_options(argc, argv);
    // These are checked before port.error, so --help or --version is answered even when other
    // options are wrong.
    if (port.help || port.version) {
        std::fputs(port.help ? usage_text : version_text, stdout);
        std::exit(0);
    }
    if (!port.error.empty())
        refuse({"korva: " + port.error + " (korva --help shows the options)"});
    // Each mode without a terminal ends here with its function's result as the exit status.
    if (port.check)
        std::exit(check_return_file(port.return_path));
    if (port.batch)
        std::exit(run_batch_mode(port.columns));
    // Set before --print and before the terminal, so both --print without a DEST and F5 print to
    // this destination.
    if (port.printer_given)
        printer_set_destination(port.printer);
    if (port.print)
        std::exit(print_return_file(port.return_path, port.print_dest));
    if (port.summary)
        std::exit(summarise_return_file(port.return_path));
    // The return file is read, and refused, before the screen is touched.
    std::vector<LoadWarning> warnings;
    // A refused file ends the program on the plain terminal with its problems on standard error;
    // warnings are kept and shown after the welcome box.
    if (!port.return_path.empty()) {
        OpenOutcome opened = open_return_file(port.return_path);
        if (!opened.problems.empty())
            refuse(opened.problems);
        warnings = std::move(opened.warnings);
    }
    terminal_open();
    terminal_on_fatal_signal(printer_stop_command); // a print command ends with the program
    video_detect();
    // After video_detect, so R, C and B override what detection found.
    apply_display_options(argc, argv);
    win_init();
    win_load_bounds();
    show_welcome();
    // Saving starts only when a return file was named, and only after the welcome box has been
    // dismissed.
    if (!port.return_path.empty()) {
        start_saving();
        show_load_warnings(warnings);
    }
}
