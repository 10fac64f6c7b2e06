// Structure of the sixteen data-entry screen tables: terminators, input fields, positions on the
// 80-column screen, target capacities, colours, and the positions and indexes that the editor
// and the navigator rely on.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "data/screens.h"
#include "data/tax_return.h"

namespace {

struct NamedTable {
    std::string name;
    ScreenTable table;
};

std::vector<NamedTable> all_tables() {
    std::vector<NamedTable> tables;
    for (int i = 0; i < 7; ++i)
        tables.push_back({"Form 1040 screen " + std::to_string(i), form1040_screens[i]});
    for (int i = 0; i < 3; ++i)
        tables.push_back({"Schedule A screen " + std::to_string(i), scha_screens[i]});
    for (int i = 0; i < 3; ++i)
        tables.push_back({"Schedule B screen " + std::to_string(i), schb_screens[i]});
    tables.push_back({"dependent worksheet", ws_dependent_table});
    tables.push_back({"social security worksheet", ws_ss_table});
    tables.push_back({"health insurance worksheet", ws_seh_table});
    return tables;
}

int record_count(ScreenTable table) {
    int n = 0;
    while (n < 1000 && table[n].col != 0)
        ++n;
    return n;
}

int input_column(const FieldDesc& f) {
    return f.col + static_cast<int>(std::strlen(f.label)) + 1;
}

// Every entered field of the return record with its capacity in bytes.
struct EnteredField {
    const char* text;
    std::size_t cap;
};

template <std::size_t N> EnteredField field(char (&text)[N]) {
    return {text, N};
}

std::vector<EnteredField> entered_fields() {
    TaxReturn& r = tax_return;
    std::vector<EnteredField> v = {
        field(r.year_begin),
        field(r.year_end),
        field(r.year_end_yy),
        field(r.first_name),
        field(r.last_name),
        field(r.ssn),
        field(r.spouse_first_name),
        field(r.spouse_last_name),
        field(r.spouse_ssn),
        field(r.home_address),
        field(r.city_state_zip),
        field(r.pec_you_yes),
        field(r.pec_you_no),
        field(r.pec_spouse_yes),
        field(r.pec_spouse_no),
        field(r.status_single),
        field(r.status_joint),
        field(r.status_separate),
        field(r.separate_spouse_name),
        field(r.status_hoh),
        field(r.hoh_child_name),
        field(r.status_widow),
        field(r.widow_year),
        field(r.f1040_6a),
        field(r.f1040_6b),
        field(r.dep_lived_count),
        field(r.dep_away_count),
        field(r.dep_other_count),
        field(r.f1040_6d),
        field(r.f1040_7),
        field(r.f1040_8a),
        field(r.f1040_8b),
        field(r.f1040_9),
        field(r.f1040_10),
        field(r.f1040_11),
        field(r.f1040_12),
        field(r.f1040_13),
        field(r.f1040_14),
        field(r.f1040_15),
        field(r.f1040_16a),
        field(r.f1040_16b),
        field(r.f1040_17a),
        field(r.f1040_17b),
        field(r.f1040_18),
        field(r.f1040_19),
        field(r.f1040_20),
        field(r.f1040_21a),
        field(r.f1040_22_type),
        field(r.f1040_22),
        field(r.f1040_24a),
        field(r.f1040_24b),
        field(r.f1040_27),
        field(r.f1040_28),
        field(r.alimony_ssn),
        field(r.f1040_29),
        field(r.deductions_heading),
        field(r.age65_you),
        field(r.blind_you),
        field(r.age65_spouse),
        field(r.blind_spouse),
        field(r.f1040_33b),
        field(r.f1040_33c),
        field(r.f1040_47),
        field(r.f1040_48),
        field(r.recapture_4255),
        field(r.recapture_8611),
        field(r.recapture_8828),
        field(r.f1040_50),
        field(r.f1040_51),
        field(r.f1040_52),
        field(r.tax_4970),
        field(r.tax_4972),
        field(r.f1040_41),
        field(r.f1040_42),
        field(r.f1040_43),
        field(r.credit_3800),
        field(r.credit_8396),
        field(r.credit_8801),
        field(r.credit_other),
        field(r.credit_other_form),
        field(r.f1040_54),
        field(r.withheld_1099),
        field(r.f1040_55),
        field(r.f1040_56),
        field(r.f1040_57),
        field(r.f1040_58),
        field(r.f1040_59),
        field(r.fuel_credit_form),
        field(r.medical_expenses),
        field(r.scha_5),
        field(r.scha_6),
        field(r.scha_7_name),
        field(r.scha_7),
        field(r.scha_9a),
        field(r.scha_9b_payee),
        field(r.scha_9b),
        field(r.scha_10),
        field(r.scha_11),
        field(r.scha_13),
        field(r.scha_14),
        field(r.scha_15),
        field(r.casualty_loss),
        field(r.moving_expense),
        field(r.scha_19),
        field(r.scha_20_type),
        field(r.scha_20),
        field(r.gambling_losses),
        field(r.scha_25_type),
        field(r.scha_25_other),
        field(r.schb_sf_payer),
        field(r.schb_sf_amount),
        field(r.schb_3),
        field(r.schb_7),
        field(r.schb_8),
        field(r.schb_11a_yes),
        field(r.schb_11a_no),
        field(r.schb_11b),
        field(r.schb_12_yes),
        field(r.schb_12_no),
        field(r.ws_disability_income),
        field(r.ws_parsonage),
        field(r.ws_meals_lodging),
        field(r.ws_military),
        field(r.ws_dep_skip),
        field(r.ws_ss_lived_yes),
        field(r.ws_ss_lived_no),
        field(r.excl_sec135),
        field(r.excl_sec911),
        field(r.excl_sec931),
        field(r.excl_sec933),
        field(r.ws_ss_skip),
        field(r.se_health_premiums),
        field(r.ws_seh_skip),
    };
    for (int i = 0; i < DEPENDENT_ROWS; ++i) {
        v.push_back(field(r.dep_name[i]));
        v.push_back(field(r.dep_under1[i]));
        v.push_back(field(r.dep_ssn[i]));
        v.push_back(field(r.dep_relationship[i]));
        v.push_back(field(r.dep_months[i]));
    }
    for (int i = 0; i < SCHB_ROWS; ++i) {
        v.push_back(field(r.schb_int_payer[i]));
        v.push_back(field(r.schb_int_amount[i]));
        v.push_back(field(r.schb_div_payer[i]));
        v.push_back(field(r.schb_div_amount[i]));
    }
    return v;
}

TEST(ScreenTables, EveryTableIsTerminatedAndHasInputFields) {
    for (const NamedTable& t : all_tables()) {
        SCOPED_TRACE(t.name);
        int n = record_count(t.table);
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

TEST(ScreenTables, LabelsAndInputAreasFitTheScreenWithoutOverlapping) {
    for (const NamedTable& t : all_tables()) {
        SCOPED_TRACE(t.name);
        std::map<std::pair<int, int>, int> owner; // (row, column) -> record index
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
            EXPECT_LE(f.col + len - 1, 80) << "label runs past column 80";
            if (f.width > 0) {
                EXPECT_LE(input_column(f) + f.width - 1, 80) << "input area past column 80";
            }
            for (int c = f.col; c < f.col + len; ++c)
                claim(f.row, c, i);
            for (int c = input_column(f); c < input_column(f) + f.width; ++c)
                claim(f.row, c, i);
        }
    }
}

TEST(ScreenTables, EveryEnteredFieldIsOfferedOnceWithRoomForItsWidth) {
    std::map<const char*, std::size_t> cap;
    for (const EnteredField& e : entered_fields())
        cap[e.text] = e.cap;
    std::map<const char*, int> offered;
    for (const NamedTable& t : all_tables()) {
        SCOPED_TRACE(t.name);
        for (int i = 0; i < record_count(t.table); ++i) {
            const FieldDesc& f = t.table[i];
            SCOPED_TRACE("record " + std::to_string(i));
            ASSERT_NE(f.target, nullptr);
            if (f.width == 0) {
                EXPECT_EQ(cap.count(f.target), 0u) << "display-only record edits a field";
                EXPECT_STREQ(f.target, "");
                continue;
            }
            auto it = cap.find(f.target);
            ASSERT_NE(it, cap.end()) << "target is not an entered field of the return";
            EXPECT_GE(it->second, static_cast<std::size_t>(f.width) + 1);
            ++offered[f.target];
        }
    }
    for (const EnteredField& e : entered_fields())
        EXPECT_EQ(offered[e.text], 1)
            << "field at offset " << (e.text - reinterpret_cast<const char*>(&tax_return));
}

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

TEST(ScreenTables, RecordCountsOfEveryTable) {
    const int expected[] = {29, 40, 17, 15, 18, 15, 11, 9, 13, 15, 18, 14, 15, 14, 19, 10};
    std::vector<NamedTable> tables = all_tables();
    ASSERT_EQ(tables.size(), std::size(expected));
    for (std::size_t i = 0; i < tables.size(); ++i)
        EXPECT_EQ(record_count(tables[i].table), expected[i]) << tables[i].name;
}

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
