// The PDF of a printout: the lines of a print run on US Letter pages in a fixed-width font, one
// printed page of 66 lines to a PDF page, every code page 437 glyph drawn as the printer would.
#pragma once

#include <string>
#include <string_view>

// A printed page of 66 lines on letter paper, inside margins that any printer can print: lines
// 11.2 points apart (6.4 to the inch), centred vertically; characters 6.6 points apart (about 11
// to the inch), six character widths in from the left, so that 80 columns leave a margin on the
// right too. The font size follows from the character pitch (10.96 points for DejaVu Sans Mono),
// just under the line pitch: lines never touch, box drawing joins from line to line.
constexpr int PDF_PAGE_LINES = 66;
constexpr float PDF_PAGE_WIDTH = 612;  // points: 8.5 inches
constexpr float PDF_PAGE_HEIGHT = 792; // points: 11 inches
constexpr float PDF_CHAR_PITCH = 6.6f;
constexpr float PDF_LINE_PITCH = 11.2f;
constexpr int PDF_MARGIN_CHARS = 6;

// The TrueType font the pages are drawn in (DejaVu Sans Mono): it has a glyph for every
// character of code page 437.
extern const char PDF_FONT_FILE[];

// The PDF of text, bytes of code page 437 in lines ended by line feeds (the last may lack one):
// a page for every PDF_PAGE_LINES lines, the last page shorter, and one empty page for an empty
// text. False when the font cannot be loaded or the document cannot be made.
bool printout_pdf(std::string_view text, std::string& pdf);

// Writes the PDF of text at path as a new file readable by its owner only (the return holds
// Social Security numbers) and then puts it in place of what was at path, in one step: a reader
// sees the old file or the new one, never half of either. A symbolic link at path has its target
// replaced. Empty when written; otherwise why not ("No space left on device"), with path left as
// it was.
std::string write_printout_pdf(const std::string& path, std::string_view text);
