// Drawing a printout with libharu: the text converted from code page 437 to UTF-8, drawn line by
// line in the embedded TrueType font at the fixed pitch of the page layout.
#include "pdf/printout_pdf.h"

#include <hpdf.h>

#include "charset/cp437.h"
#include "files/replace_file.h"

const char PDF_FONT_FILE[] = KORVA_PDF_FONT;

namespace {

// libharu reports every failure here; the calls go on returning error codes, and the document is
// thrown away at the end.
void note_failure(HPDF_STATUS, HPDF_STATUS, void* failed) {
    *static_cast<bool*>(failed) = true;
}

// The font size at which the font's characters are PDF_CHAR_PITCH apart.
float font_size_for_pitch(HPDF_Font font) {
    const HPDF_INT width = HPDF_Font_GetUnicodeWidth(font, 'M'); // thousandths of the size
    return width > 0 ? PDF_CHAR_PITCH * 1000 / static_cast<float>(width) : 0;
}

// Draws a page of the lines of text from the one that begins at text[pos]; answers where the next
// page's first line begins.
size_t draw_page(HPDF_Doc doc, HPDF_Font font, float size, std::string_view text, size_t pos) {
    HPDF_Page page = HPDF_AddPage(doc);
    HPDF_Page_SetWidth(page, PDF_PAGE_WIDTH);
    HPDF_Page_SetHeight(page, PDF_PAGE_HEIGHT);
    HPDF_Page_BeginText(page);
    HPDF_Page_SetFontAndSize(page, font, size);
    const float top = (PDF_PAGE_HEIGHT + PDF_PAGE_LINES * PDF_LINE_PITCH) / 2;
    const float left = PDF_MARGIN_CHARS * PDF_CHAR_PITCH;
    for (int line = 0; line < PDF_PAGE_LINES && pos < text.size(); ++line) {
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string utf8 = cp437_to_utf8(text.substr(pos, end - pos));
        // The baseline a quarter of the line pitch above the bottom of the line's band leaves
        // room for descenders; box drawing fills the band and joins the lines above and below.
        const float baseline = top - (line + 1) * PDF_LINE_PITCH + PDF_LINE_PITCH / 4;
        if (!utf8.empty())
            HPDF_Page_TextOut(page, left, baseline, utf8.c_str());
        pos = end + 1;
    }
    HPDF_Page_EndText(page);
    return pos;
}

bool save_to_memory(HPDF_Doc doc, std::string& pdf) {
    if (HPDF_SaveToStream(doc) != HPDF_OK)
        return false;
    HPDF_UINT32 size = HPDF_GetStreamSize(doc);
    pdf.assign(size, '\0');
    const HPDF_STATUS status =
        HPDF_ReadFromStream(doc, reinterpret_cast<HPDF_BYTE*>(pdf.data()), &size);
    pdf.resize(size);
    return status == HPDF_OK || status == HPDF_STREAM_EOF;
}

} // namespace

bool printout_pdf(std::string_view text, std::string& pdf) {
    bool failed = false;
    HPDF_Doc doc = HPDF_New(note_failure, &failed);
    if (!doc)
        return false;
    HPDF_UseUTFEncodings(doc);
    HPDF_SetCompressionMode(doc, HPDF_COMP_ALL);
    HPDF_SetInfoAttr(doc, HPDF_INFO_CREATOR, "KORVA");
    const char* font_name = HPDF_LoadTTFontFromFile(doc, PDF_FONT_FILE, HPDF_TRUE);
    HPDF_Font font = font_name ? HPDF_GetFont(doc, font_name, "UTF-8") : nullptr;
    const float size = font ? font_size_for_pitch(font) : 0;
    if (font && size > 0) {
        size_t pos = 0;
        do
            pos = draw_page(doc, font, size, text, pos);
        while (pos < text.size() && !failed);
    }
    const bool made = font && size > 0 && !failed && save_to_memory(doc, pdf) && !failed;
    HPDF_Free(doc);
    return made;
}

std::string write_printout_pdf(const std::string& path, std::string_view text) {
    std::string pdf;
    if (!printout_pdf(text, pdf))
        return "the PDF could not be made";
    return replace_file(path, pdf);
}
