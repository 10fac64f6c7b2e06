// Printer output and status: the print destination that stands in for the first parallel
// printer, the status read before a print run, the print run that carries the documents to the
// destination, and the fixed-width printed form of a field.
#pragma once

#include <poll.h>

#include <cstddef>
#include <cstdint>
#include <string>

// The two bits of the PC printer status byte that the program looks at.
constexpr uint8_t PRINTER_OUT_OF_PAPER = 0x20;
constexpr uint8_t PRINTER_ERROR = 0x08;

// Where print runs go: a file or device path (appended), "|command" (one run of the command per
// print run, fed the bytes on its standard input), or a PDF file, "pdf:FILE" or a path ending in
// ".pdf" in any case (replaced by each run's PDF). Default: korva.prn in the current directory.
void printer_set_destination(const std::string& dest);

// What a busy destination waits for before it can take more: up to two file descriptors with
// their poll(2) events, and at most how long (-1: no limit of its own) before it is asked again.
struct PrinterWait {
    pollfd fds[2];
    int count;
    int timeout_ms;
};

// What a print run talks to. Nothing in it waits: a destination that cannot take bytes now says
// so, and what to wait for. After a failed write or finish the device has already tidied up
// (closed, put a file back as it was, reaped its command); failure says why.
struct PrinterDevice {
    uint8_t (*status)();                            // one status reading: a PC status byte
    int (*open_run)();                              // start a print run: 1, or 0 when it cannot
    long (*write)(const char* bytes, size_t count); // bytes taken now (0: busy), -1 failed
    int (*finish)();       // every byte handed over: 1 taken whole, 0 failed, -1 not yet (busy)
    PrinterWait (*wait)(); // what to wait for while busy
    void (*abandon)(const char* why); // the run is given up (cancelled, or no progress)
    std::string (*failure)();         // the destination and why it last failed
};

// The PC status byte of a printer whose lp driver status (LPGETSTATUS) is lp_status.
uint8_t printer_status_from_lp(int lp_status);

// The device of the --printer destination (file, device, command or PDF).
extern const PrinterDevice destination_device;

// Makes device the printer (tests put a scripted one in); nullptr puts the destination back.
void printer_set_device(const PrinterDevice* device);

// A print run: everything prn_puts sends after printer_begin_run is one run, handed to the
// device by printer_send as fast as it takes it. A run that makes no progress for the time limit
// fails; printer_cancel_run gives it up at the user's word.
enum class RunState : uint8_t { sending, printed, failed, cancelled };
void printer_begin_run();
void prn_puts(const char* text);
RunState printer_send();    // hands over what the destination takes now, without waiting
PrinterWait printer_wait(); // what to wait for before printer_send can get further
void printer_cancel_run();

// The run sent to its end without reading keys, waiting as the destination needs: 1 when the
// destination took the whole run, 0 when it failed (could not start, a write error, a command
// that ended early or with a non-zero status, no progress within the time limit).
int printer_end_run();

// How long a run may go without progress; 30 seconds unless a test sets it.
void printer_set_time_limit(int milliseconds);

// What is wrong with the destination, after a status reading that was not ready or a run that
// was not printed: the destination and the system's reason, or the command's exit status, and
// what became of a file the run had started on. Empty when nothing is known.
std::string printer_failure();

// Ends the print command of a run still going, and everything it started; safe in a signal
// handler, and run at exit, so that no print command outlives the program.
void printer_stop_command();

// What one status reading says about the printer; a print run starts only when neither holds.
struct PrinterStatus {
    bool out_of_paper;
    bool not_responding; // the printer reports an error
};
PrinterStatus printer_status();
bool printer_ready(PrinterStatus status);

// The field printed at width: underscores when empty, right-justified at width 10, otherwise
// padded with blanks. The field itself is left as it is, but within a print run a field that
// is printed again shows its padded text (when cap bytes would hold it) as its text: a name
// padded to 18 columns prints 18 wide where it comes again at 17.
std::string pad_for_print(const char* field, size_t cap, int width);
template <size_t N> std::string pad_for_print(const char (&field)[N], int width) {
    return pad_for_print(field, N, width);
}

// Forgets the padded texts of the fields printed so far; printer_begin_run starts with it.
void forget_padded_fields();

// A printed document as data: a flat list of pieces. A text piece is printed as written, a field
// piece as pad_for_print makes it, and a line-feed piece ends the line being built (sending it
// with prn_puts and then one line feed) and adds count - 1 empty lines after it.
enum PieceKind : uint8_t { PIECE_TEXT, PIECE_FIELD, PIECE_LINE_FEEDS };

struct PrintPiece {
    PieceKind kind;
    const char* text;
    const char* field;
    size_t cap;
    int width; // printed width of a field; number of line feeds of a line-feed piece
};

constexpr PrintPiece txt(const char* t) {
    return {PIECE_TEXT, t, nullptr, 0, 0};
}
template <size_t N> constexpr PrintPiece fld(const char (&f)[N], int width) {
    return {PIECE_FIELD, nullptr, f, N, width};
}
constexpr PrintPiece feeds(int count) {
    return {PIECE_LINE_FEEDS, nullptr, nullptr, 0, count};
}
constexpr PrintPiece EOL = feeds(1);

// Prints the pieces in order; returns the number of lines printed (line feeds sent).
int print_pieces(const PrintPiece* pieces, size_t count);
template <size_t N> int print_pieces(const PrintPiece (&pieces)[N]) {
    return print_pieces(pieces, N);
}
