// print_pieces: sends a document laid out as a list of pieces, one line at a time. Each line is
// built whole from its texts and fields, sent with prn_puts, and ended with a single line feed.
#include <string>

#include "report/printer.h"

int print_pieces(const PrintPiece* pieces, size_t count) {
    std::string line;
    int lines = 0;
    for (size_t i = 0; i < count; ++i) {
        const PrintPiece& piece = pieces[i];
        switch (piece.kind) {
        case PIECE_TEXT:
            line += piece.text;
            break;
        case PIECE_FIELD:
            line += pad_for_print(piece.field, piece.cap, piece.width);
            break;
        case PIECE_LINE_FEEDS:
            prn_puts(line.c_str());
            line.clear();
            for (int n = 0; n < piece.width; ++n)
                prn_puts("\n");
            lines += piece.width;
            break;
        }
    }
    return lines;
}
