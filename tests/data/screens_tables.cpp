// Structure of the sixteen data-entry screen tables: terminators, input fields, positions on the
// 80-column screen, target capacities, colours, and the positions and indexes that the editor
// and the navigator rely on.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "data/field_catalogue.h"
#include "data/screens.h"
#include "data/tax_return.h"

namespace {

// Counts the records before the terminator, which is found by a zero column. The count stops at
// 1000, so a table without a terminator yields 1000, which the first test reports. Example: a
// table whose fourth record has col 0 gives 3.
int record_count(ScreenTable table) {
    int n = 0;
    while (n < 1000 && table[n].col != 0)
        ++n;
    return n;
}

// Column where typing starts: past the label's last character and one blank. Example: a
// 10-character label at column 5 fills columns 5 to 14, column 15 stays blank, and input begins at
// 16.
int input_column(const FieldDesc& f) {
    return f.col + static_cast<int>(std::strlen(f.label)) + 1;
}

// Besides the column, the terminator must also have zero row and width and null label and target,
// and at least one record before it must take input, that is, have a nonzero width.
TEST(ScreenTables, EveryTableIsTerminatedAndHasInputFields) {
    for (const NamedScreen& t : all_screens()) {
        SCOPED_TRACE(t.title);
        int n = record_count(t.table);
        // ASSERT returns from the whole test, so the tables after one without a terminator go
        // unchecked, and t.table[n] below is never read at index 1000.
        ASSERT_LT(n, 1000) << "no terminator";
        const FieldDesc& end = t.table[n];
        EXPECT_EQ(end.row, 0);
        EXPECT_EQ(end.label, nullptr);
        EXPECT_EQ(end.target, nullptr);
        EXPECT_EQ(end.width, 0);
        int inputs = 0;
        for (int i = 0; i < n; ++i)
            inputs += t.table[i].width != 0;
        EXPECT_GE(inputs, 1);
    }
}

// Every cell covered by a record's label or input area is claimed in the map. A second claim on a
// cell fails and names both the first owner and the new record. Rows may run from 1 to 25 and
// columns to 80.
TEST(ScreenTables, LabelsAndInputAreasFitTheScreenWithoutOverlapping) {
    for (const NamedScreen& t : all_screens()) {
        SCOPED_TRACE(t.title);
        std::map<std::pair<int, int>, int> owner; // (row, column) -> record index
        // emplace keeps the first owner, so fresh is false exactly when the cell was already
        // taken.
        auto claim = [&](int row, int col, int index) {
            auto [it, fresh] = owner.emplace(std::make_pair(row, col), index);
            EXPECT_TRUE(fresh) << "row " << row << " column " << col << ": records " << it->second
                               << " and " << index;
        };
        for (int i = 0; i < record_count(t.table); ++i) {
            const FieldDesc& f = t.table[i];
            SCOPED_TRACE("record " + std::to_string(i));
            ASSERT_NE(f.label, nullptr);
            EXPECT_GE(f.col, 1);
            EXPECT_GE(f.row, 1);
            EXPECT_LE(f.row, 25);
            EXPECT_GE(f.width, 0);
            int len = static_cast<int>(std::strlen(f.label));
            // The label's last column is col + len - 1. Example: a 16-character label at column 32
            // ends at column 47.
            EXPECT_LE(f.col + len - 1, 80) << "label runs past column 80";
            if (f.width > 0) {
                EXPECT_LE(input_column(f) + f.width - 1, 80) << "input area past column 80";
            }
            // The one blank column between label and input, col + len, is claimed by neither loop.
            for (int c = f.col; c < f.col + len; ++c)
                claim(f.row, c, i);
            // With width 0 this loop claims nothing, so a display-only record occupies only its
            // label.
            for (int c = input_column(f); c < input_column(f) + f.width; ++c)
                claim(f.row, c, i);
        }
    }
}

// The catalogue and the screens agree: every entered field of the catalogue is offered on
// exactly one screen, at the catalogue's width; nothing else is edited.
TEST(ScreenTables, EveryEnteredFieldOfTheCatalogueIsOfferedOnceAtItsWidth) {
    // Keyed by pointer value, not string content: a catalogue row's count below is found only if
    // its text is the very pointer the screen records hold.
    std::map<const char*, int> offered;
    for (const NamedScreen& t : all_screens()) {
        SCOPED_TRACE(t.title);
        for (int i = 0; i < record_count(t.table); ++i) {
            const FieldDesc& f = t.table[i];
            SCOPED_TRACE("record " + std::to_string(i));
            ASSERT_NE(f.target, nullptr);
            // The test reads a null result as a target that is not a field of the catalogue.
            const Field* row = field_by_text(f.target);
            // Display-only records must target an empty string that matches no catalogue field,
            // and they are not counted as offers.
            if (f.width == 0) {
                EXPECT_EQ(row, nullptr) << "display-only record on a field of the return";
                EXPECT_STREQ(f.target, "");
                continue;
            }
            ASSERT_NE(row, nullptr) << "target is no field of the catalogue";
            EXPECT_TRUE(is_entered(row->kind)) << row->key;
            EXPECT_EQ(f.width, row->width) << row->key;
            // The capacity must exceed the width by exactly one. Example: a 10-wide amount needs
            // capacity 11.
            EXPECT_EQ(row->capacity, row->width + 1) << row->key;
            ++offered[f.target];
        }
    }
    // operator[] yields 0 for a field never offered. An entered field missing from every screen
    // therefore fails with 0, and a non-entered field shown anywhere fails with its count.
    for (const Field& row : field_catalogue())
        EXPECT_EQ(offered[row.text], is_entered(row.kind) ? 1 : 0) << row.key;
}

// The tables fall into three label-colour groups: the seven Form 1040 tables, the Schedule A and B
// tables, and the three worksheets. The title record is the one exception, while the input colours
// are the same in every table.
TEST(ScreenTables, ColoursFollowTheGroupOfTheTable) {
    struct Scheme {
        std::vector<ScreenTable> tables;
        int16_t label_fg, label_bg;
    };
    const Scheme schemes[] = {
        {{form1040_screens, form1040_screens + 7}, 2, 0},
        {{scha_screens[0], scha_screens[1], scha_screens[2], schb_screens[0], schb_screens[1],
          schb_screens[2]},
         0,
         14},
        {{ws_dependent_table, ws_ss_table, ws_seh_table}, 0, 7},
    };
    for (const Scheme& s : schemes) {
        for (ScreenTable t : s.tables) {
            for (int i = 0; i < record_count(t); ++i) {
                const FieldDesc& f = t[i];
                SCOPED_TRACE(f.label);
                // The exception is identified by table pointer and index 0; the two checks after
                // the loop pin its text and column.
                bool title = t == form1040_screens[0] && i == 0;
                EXPECT_EQ(f.label_fg, title ? 0 : s.label_fg);
                EXPECT_EQ(f.label_bg, title ? 7 : s.label_bg);
                EXPECT_EQ(f.field_fg, 0);
                EXPECT_EQ(f.field_bg, 7);
            }
        }
    }
    EXPECT_STREQ(form1040_screens[0][0].label, "1991 KORVA  1040");
    EXPECT_EQ(form1040_screens[0][0].col, 32);
}

// Positions and indexes that the editor, the navigator and the user see.
TEST(ScreenTables, InputAreasAndIndexesWhereTheFormPutsThem) {
    struct Case {
        ScreenTable table;
        int index;
        const char* target;
        int input_col, row, width;
    };
    const Case cases[] = {
        {form1040_screens[0], 6, tax_return.ssn, 69, 4, 12},
        {form1040_screens[0], 9, tax_return.spouse_ssn, 69, 6, 12},
        {form1040_screens[0], 3, tax_return.year_end_yy, 79, 2, 2},
        {form1040_screens[0], 4, tax_return.first_name, 23, 4, 19},
        {form1040_screens[0], 14, tax_return.pec_you_no, 77, 12, 1},
        {form1040_screens[2], 1, tax_return.f1040_7, 68, 3, 10},
        {form1040_screens[2], 2, tax_return.f1040_8a, 68, 5, 10},
        {form1040_screens[2], 5, tax_return.f1040_9, 68, 8, 10},
        {form1040_screens[2], 9, tax_return.f1040_12, 68, 14, 10},
        {form1040_screens[2], 10, tax_return.f1040_13, 68, 16, 10},
        {form1040_screens[4], 0, tax_return.deductions_heading, 65, 1, 1},
        {form1040_screens[4], 5, tax_return.f1040_33b, 64, 4, 1},
        {form1040_screens[4], 7, tax_return.f1040_33c, 64, 6, 1},
        {scha_screens[1], 4, tax_return.scha_9b_payee, 13, 6, 37},
        {scha_screens[1], 5, tax_return.scha_9b, 56, 6, 10},
        {schb_screens[2], 4, tax_return.schb_11a_yes, 71, 9, 1},
        {schb_screens[2], 5, tax_return.schb_11a_no, 76, 9, 1},
    };
    for (const Case& c : cases) {
        const FieldDesc& f = c.table[c.index];
        SCOPED_TRACE(f.label);
        // Compares pointers, so the record must edit that very member of tax_return.
        EXPECT_EQ(f.target, c.target);
        EXPECT_EQ(input_column(f), c.input_col);
        EXPECT_EQ(f.row, c.row);
        EXPECT_EQ(f.width, c.width);
    }
    // On Form 1040 screen 1 the input after the box of 6a is the box of b: the record
    // between them is display-only.
    EXPECT_EQ(form1040_screens[1][2].width, 0);
    EXPECT_EQ(form1040_screens[1][3].target, tax_return.f1040_6b);
}

// The expected order is seven Form 1040 screens, three Schedule A, three Schedule B, then the
// three worksheets: sixteen tables.
TEST(ScreenTables, TheNamedListHoldsEveryScreenInTheOrderAUserMeetsThem) {
    std::vector<ScreenTable> expected(form1040_screens, form1040_screens + 7);
    expected.insert(expected.end(), scha_screens, scha_screens + 3);
    expected.insert(expected.end(), schb_screens, schb_screens + 3);
    expected.insert(expected.end(), {ws_dependent_table, ws_ss_table, ws_seh_table});
    std::vector<ScreenTable> listed;
    for (const NamedScreen& s : all_screens())
        listed.push_back(s.table);
    EXPECT_EQ(listed, expected);
}

TEST(ScreenTables, RecordCountsOfEveryTable) {
    // One count per table, in all_screens order, terminator excluded. The size check keeps a
    // longer list from indexing past expected and a shorter one from skipping counts.
    const int expected[] = {29, 40, 17, 15, 18, 15, 11, 9, 13, 15, 18, 14, 15, 14, 19, 10};
    const std::span<const NamedScreen> tables = all_screens();
    ASSERT_EQ(tables.size(), std::size(expected));
    for (std::size_t i = 0; i < tables.size(); ++i)
        EXPECT_EQ(record_count(tables[i].table), expected[i]) << tables[i].title;
}

// For each worksheet, the highest-indexed record with a nonzero width must edit its skip member at
// width 2. last stays -1 for a worksheet without input, which the ASSERT reports.
TEST(ScreenTables, TheLastInputOfEveryWorksheetIsItsTwoCharacterSuppressionBox) {
    const std::pair<ScreenTable, const char*> worksheets[] = {
        {ws_dependent_table, tax_return.ws_dep_skip},
        {ws_ss_table, tax_return.ws_ss_skip},
        {ws_seh_table, tax_return.ws_seh_skip},
    };
    for (auto [table, skip] : worksheets) {
        int last = -1;
        for (int i = 0; i < record_count(table); ++i)
            if (table[i].width != 0)
                last = i;
        ASSERT_GE(last, 0);
        EXPECT_EQ(table[last].target, skip);
        EXPECT_EQ(table[last].width, 2);
    }
}

} // namespace
