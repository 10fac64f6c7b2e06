// The print layouts held against the field catalogue: every field a layout prints is a field of
// the catalogue, and a field's text reaches the printout only on the lines where the layout
// places that field. Each field in turn holds a text of a character no layout prints ('~'),
// every other field empty, and the document is printed.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "data/field_catalogue.h"
#include "data/tax_return.h"
#include "print_run.h"
#include "report/print_forms.h"
#include "report/printer.h"
#include "tests/support/returns.h"

namespace {

struct Layout {
    const char* name;
    std::span<const PrintPiece> pieces;
};

const Layout layouts[] = {
    {"Form 1040 copy", layout_1040()},
    {"Schedule A", layout_schedule_a()},
    {"Schedule B", layout_schedule_b()},
};

// The lines (1-based) on which the layout prints each field.
std::map<const char*, std::set<int>> lines_of_fields(std::span<const PrintPiece> pieces) {
    std::map<const char*, std::set<int>> lines;
    int line = 1;
    for (const PrintPiece& p : pieces) {
        if (p.kind == PIECE_FIELD)
            lines[p.field].insert(line);
        else if (p.kind == PIECE_LINE_FEEDS)
            line += p.width;
    }
    return lines;
}

std::vector<std::string> printed(std::span<const PrintPiece> pieces) {
    recording_printer::install();
    printer_begin_run();
    print_pieces(pieces.data(), pieces.size());
    printer_end_run();
    recording_printer::uninstall();
    return split_lines(recording_printer::bytes);
}

TEST(LayoutAndCatalogue, LayoutsPrintOnlyFieldsOfTheCatalogue) {
    for (const Layout& layout : layouts)
        for (const PrintPiece& p : layout.pieces)
            if (p.kind == PIECE_FIELD) {
                const Field* f = field_by_text(p.field);
                ASSERT_NE(f, nullptr) << layout.name;
                EXPECT_EQ(p.cap, f->capacity) << layout.name << ": " << f->key;
            }
}

TEST(LayoutAndCatalogue, EveryFieldIsPrintedOnlyWhereTheLayoutSays) {
    for (const Layout& layout : layouts) {
        SCOPED_TRACE(layout.name);
        const auto expected = lines_of_fields(layout.pieces);
        for (const Field& f : field_catalogue()) {
            if (f.kind == FieldKind::answer)
                continue;
            SCOPED_TRACE(f.key);
            clear_return();
            field_assign(f, std::string(f.width, '~'));
            std::set<int> found;
            const std::vector<std::string> lines = printed(layout.pieces);
            for (std::size_t i = 0; i < lines.size(); ++i)
                if (lines[i].find('~') != std::string::npos)
                    found.insert(static_cast<int>(i) + 1);
            const auto it = expected.find(f.text);
            EXPECT_EQ(found, it == expected.end() ? std::set<int>{} : it->second);
        }
    }
}

} // namespace
