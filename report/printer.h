// Printer output and status: the print destination that stands in for the first parallel
// printer, the status read before a print run, the print run that carries the documents to the
// destination, and the fixed-width printed form of a field.
#pragma once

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

// What a print run talks to. Each operation answers 1 for success and 0 for failure; status
// answers a PC printer status byte.
struct PrinterDevice {
    uint8_t (*status)();                           // one status reading
    int (*open_run)();                             // start a print run
    int (*write)(const char* bytes, size_t count); // hand bytes over, in order
    int (*close_run)();                            // end the run: 1 when it was taken whole
};

// The PC status byte of a printer whose lp driver status (LPGETSTATUS) is lp_status.
uint8_t printer_status_from_lp(int lp_status);

// The device of the --printer destination (file, device or command).
extern const PrinterDevice destination_device;

// Makes device the printer (tests put a scripted one in); nullptr puts the destination back.
void printer_set_device(const PrinterDevice* device);

// A print run: everything prn_puts sends between the two calls goes to the device as one run.
// printer_end_run answers 1 when the destination took the whole run, 0 when it failed during
// it (could not start, a write error, a command that exited with a non-zero status).
void printer_begin_run();
int printer_end_run();

void prn_puts(const char* bytes);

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
