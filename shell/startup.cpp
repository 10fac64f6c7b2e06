// Start-up and the command line. A display option is one argument whose first character
// (upper-cased) is the letter; the second character is a free separator and the number starts
// at the third. Unknown arguments are ignored. Arguments beginning with "--" are this port's own.
#include "shell/startup.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "report/printer.h"
#include "shell/panel.h"
#include "window/keys.h"
#include "window/strutil.h"
#include "window/terminal.h"
#include "window/video.h"
#include "window/winmgr.h"

const char version_text[] = "korva " KORVA_VERSION "\n";

const char usage_text[] =
    "Usage: korva [OPTION]...\n"
    "Prepare the 1991 US Form 1040 with Schedules A and B in a text terminal.\n"
    "\n"
    "Display options: a letter, any one character, then a decimal number (at most four\n"
    "characters; 0 or no number leaves the default; a later option wins), e.g. R:50.\n"
    "  R:ROWS          screen height in rows (default 25; 3 to 255)\n"
    "  C:COLS          screen width in columns (default 80; 3 to 255)\n"
    "  B               monochrome attributes (BIOS video mode 2)\n"
    "  S:SEG, O:OFF    video memory segment and offset (kept; no effect on a terminal)\n"
    "  N               no CGA snow avoidance (no effect on a terminal)\n"
    "\n"
    "  --printer=DEST  where printing goes: a file or device (appended to), |COMMAND\n"
    "                  (run for each print run), or a PDF file named FILE.pdf or\n"
    "                  pdf:FILE (replaced at each print run); default korva.prn in\n"
    "                  this directory\n"
    "  --help          show this help and exit\n"
    "  --version       show the version and exit\n"
    "\n"
    "The terminal must be at least ROWS x COLS (80x25 by default).\n"
    "See korva(1) for the keys, printing and exit statuses.\n";

int16_t option_number(const char* arg) {
    char digits[5];
    text_slice(arg, digits, 2, 4);
    const char* p = digits;
    while (*p == ' ' || *p == '\t')
        ++p;
    int sign = 1;
    if (*p == '+' || *p == '-')
        sign = *p++ == '-' ? -1 : 1;
    int n = 0;
    while (*p >= '0' && *p <= '9')
        n = n * 10 + (*p++ - '0');
    return static_cast<int16_t>(sign * n);
}

static void set_screen_size(int16_t* field, int16_t n) {
    if (n >= SCREEN_MIN && n <= SCREEN_MAX)
        *field = n;
}

void apply_display_options(int argc, const char* const* argv) {
    uint16_t seg = video.video_seg, off = video.video_off;
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        int16_t n;
        switch (std::toupper(static_cast<unsigned char>(arg[0]))) {
        case 'S':
            if ((n = option_number(arg)) != 0)
                seg = static_cast<uint16_t>(n);
            break;
        case 'O':
            if ((n = option_number(arg)) != 0)
                off = static_cast<uint16_t>(n);
            break;
        case 'R':
            set_screen_size(&video.rows, option_number(arg));
            break;
        case 'C':
            set_screen_size(&video.cols, option_number(arg));
            break;
        case 'B':
            video_set_mode(2);
            break;
        case 'N':
            video.snow_check = 0;
            break;
        default:
            break;
        }
    }
    video.video_seg = seg;
    video.video_off = off;
}

PortOptions parse_port_options(int argc, const char* const* argv) {
    PortOptions o{};
    static const char printer_prefix[] = "--printer=";
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        if (std::strcmp(arg, "--help") == 0)
            o.help = true;
        else if (std::strcmp(arg, "--version") == 0)
            o.version = true;
        else if (std::strncmp(arg, printer_prefix, sizeof printer_prefix - 1) == 0 &&
                 arg[sizeof printer_prefix - 1] != '\0') {
            o.printer_given = true;
            o.printer = arg + sizeof printer_prefix - 1;
        }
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

void start_up(int argc, const char* const* argv) {
    PortOptions port = parse_port_options(argc, argv);
    if (port.help || port.version) {
        std::fputs(port.help ? usage_text : version_text, stdout);
        std::exit(0);
    }
    if (port.printer_given)
        printer_set_destination(port.printer);
    terminal_open();
    video_detect();
    video_query_shadow();
    apply_display_options(argc, argv);
    win_init();
    win_load_bounds();
    show_welcome();
}
