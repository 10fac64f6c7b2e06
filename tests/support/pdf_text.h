// Reading a PDF back through poppler's tools, for the tests of printing to PDF: its page count,
// and its text laid out at the fixed pitch of the printout, set beside the printout's own text.
#pragma once

#include <string>
#include <vector>

// One page as lines of UTF-8, as far as extraction from a PDF can give a printed page back: no
// blanks at the end of a line, no empty lines at the top or the bottom of the page, and at most
// MAX_EMPTY_LINES empty lines in a row (pdftotext writes no more between two lines of text), and
// the no-break space (byte 0xFF) as the plain blank that pdftotext writes for it.
constexpr int MAX_EMPTY_LINES = 4;
using PageText = std::vector<std::string>;

// The number of pages pdfinfo reports; -1 when it cannot read the file.
int pdf_page_count(const std::string& path);

// The text of every page as `pdftotext -layout` extracts it at the printout's character pitch,
// the left margin removed. A line that does not begin with the margin's blanks is kept whole,
// so that it differs from the printout.
std::vector<PageText> pdf_pages(const std::string& path);

// The printout (code page 437 bytes, lines ended by line feeds) as its PDF pages should read.
std::vector<PageText> printout_pages(const std::string& text);
