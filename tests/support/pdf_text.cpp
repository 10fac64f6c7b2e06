// Reading a PDF back through pdfinfo and pdftotext (see pdf_text.h).
#include "tests/support/pdf_text.h"

#include <cstdio>
#include <cstdlib>

#include "charset/cp437.h"
#include "pdf/printout_pdf.h"
#include "tests/support/files.h"

namespace {

// What the program writes on its standard output, run on the file with these options first and
// these arguments after it.
std::string tool_output(const std::string& program, const std::string& options,
                        const std::string& path, const std::string& after = "") {
    return command_output("'" + program + "' " + options + " '" + path + "' " + after +
                          " 2>/dev/null");
}

std::string without_trailing_blanks(std::string line) {
    line.erase(line.find_last_not_of(' ') + 1);
    return line;
}

// The page's lines, split at line feeds, in the form of PageText.
PageText page_lines(const std::string& page) {
    PageText lines;
    int empty_run = 0;
    size_t start = 0;
    while (start < page.size()) {
        size_t lf = page.find('\n', start);
        if (lf == std::string::npos)
            lf = page.size();
        std::string line = without_trailing_blanks(page.substr(start, lf - start));
        empty_run = line.empty() ? empty_run + 1 : 0;
        if ((!line.empty() || !lines.empty()) && empty_run <= MAX_EMPTY_LINES)
            lines.push_back(line);
        start = lf + 1;
    }
    while (!lines.empty() && lines.back().empty())
        lines.pop_back();
    return lines;
}

} // namespace

int pdf_page_count(const std::string& path) {
    const std::string info = tool_output(KORVA_PDFINFO, "", path);
    const size_t at = info.find("Pages:");
    return at == std::string::npos ? -1 : std::atoi(info.c_str() + at + 6);
}

// pdftotext ends every page with a form feed. With -fixed it places each character at the
// column its position gives at that pitch, counted from the page's left edge.
std::vector<PageText> pdf_pages(const std::string& path) {
    const std::string text =
        tool_output(KORVA_PDFTOTEXT, "-layout -fixed " + std::to_string(PDF_CHAR_PITCH), path, "-");
    const std::string margin(PDF_MARGIN_CHARS, ' ');
    std::vector<PageText> pages;
    size_t start = 0;
    for (size_t ff; (ff = text.find('\f', start)) != std::string::npos; start = ff + 1) {
        PageText page = page_lines(text.substr(start, ff - start));
        for (std::string& line : page)
            if (line.starts_with(margin))
                line.erase(0, margin.size());
        pages.push_back(page);
    }
    return pages;
}

std::vector<PageText> printout_pages(const std::string& text) {
    std::vector<PageText> pages;
    size_t start = 0;
    do {
        size_t end = start;
        for (int line = 0; line < PDF_PAGE_LINES && end < text.size(); ++line) {
            const size_t lf = text.find('\n', end);
            end = lf == std::string::npos ? text.size() : lf + 1;
        }
        std::string utf8 = cp437_to_utf8(text.substr(start, end - start));
        for (size_t nbsp; (nbsp = utf8.find("\u00A0")) != std::string::npos;)
            utf8.replace(nbsp, 2, " ");
        pages.push_back(page_lines(utf8));
        start = end;
    } while (start < text.size());
    return pages;
}
