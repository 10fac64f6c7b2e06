// The field catalogue: one row for every byte of the return record, keys that are the members'
// names, entered fields in the order the screens offer them, and the look-ups and accessors
// that the checks, the return file and the batch mode use.
#include <gtest/gtest.h>

#include <cstring>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "data/field_catalogue.h"
#include "data/screens.h"
#include "data/tax_return.h"

namespace {

// Seen as bytes, a field's offset in the record is the difference of two char pointers.
const char* record_base() {
    return reinterpret_cast<const char*>(&tax_return);
}

TEST(FieldCatalogue, RowsCoverEveryByteOfTheRecordOnce) {
    // Each slot counts how many rows claim that record byte. A count of exactly one everywhere
    // means no gaps and no overlaps. Answer rows are skipped because ltcg_answer lies outside the
    // record.
    std::vector<int> owners(sizeof(TaxReturn), 0);
    for (const Field& f : field_catalogue()) {
        if (f.kind == FieldKind::answer)
            continue;
        SCOPED_TRACE(f.key);
        const std::ptrdiff_t at = f.text - record_base();
        ASSERT_GE(at, 0);
        ASSERT_LE(at + f.capacity, static_cast<std::ptrdiff_t>(sizeof(TaxReturn)));
        for (int i = 0; i < f.capacity; ++i)
            ++owners[static_cast<std::size_t>(at + i)];
    }
    for (std::size_t i = 0; i < owners.size(); ++i)
        EXPECT_EQ(owners[i], 1) << "byte " << i << " of the record";
}

TEST(FieldCatalogue, KeysAreUniqueMemberNamesAndGroupsAreNumberedFromOne) {
    const std::regex key_form("[a-z][a-z0-9_]*");
    // Keys of grouped rows end in a row number from 1 to 6: dependent keys with one word after
    // "dep_", and the Schedule B payer and amount keys. The number may not exceed the group's row
    // count, and the total below pins how many such keys exist.
    const std::regex group_row("(dep_[a-z0-9]+|schb_(int|div)_(payer|amount))_([1-6])");
    std::set<std::string> keys;
    int group_rows = 0;
    for (const Field& f : field_catalogue()) {
        SCOPED_TRACE(f.key);
        EXPECT_TRUE(std::regex_match(f.key, key_form));
        EXPECT_TRUE(keys.insert(f.key).second) << "key listed twice";
        std::cmatch m;
        if (std::regex_match(f.key, m, group_row)) {
            ++group_rows;
            const int n = std::stoi(m[4].str());
            EXPECT_LE(n, m[1].str().starts_with("dep_") ? DEPENDENT_ROWS : SCHB_ROWS);
        }
    }
    EXPECT_EQ(group_rows, 5 * DEPENDENT_ROWS + 4 * SCHB_ROWS);
    // Spot checks that the key names the member it points to.
    const std::pair<const char*, const char*> members[] = {
        {"first_name", tax_return.first_name},
        {"dep_name_1", tax_return.dep_name[0]},
        {"dep_months_6", tax_return.dep_months[5]},
        {"schb_int_amount_3", tax_return.schb_int_amount[2]},
        {"schb_div_payer_5", tax_return.schb_div_payer[4]},
        {"f1040_62", tax_return.f1040_62},
        {"ltcg_answer", &ltcg_answer},
    };
    for (auto [key, text] : members) {
        const Field* f = field_by_key(key);
        ASSERT_NE(f, nullptr) << key;
        EXPECT_EQ(f->text, text) << key;
        // Looking a row up by key and by text must give the same row. Lookup by text finds only
        // the first byte of a field, not a pointer inside it.
        EXPECT_EQ(field_by_text(text), f) << key;
    }
    EXPECT_EQ(field_by_key("no_such_field"), nullptr);
    EXPECT_EQ(field_by_text(tax_return.first_name + 1), nullptr) << "inside a field";
}

TEST(FieldCatalogue, EnteredFieldsComeInTheOrderTheScreensOfferThem) {
    std::vector<std::string> on_screens;
    // Each input row of each screen, in screen order, gives the key of the field it writes.
    for (const NamedScreen& s : all_screens())
        for (const FieldDesc* d = s.table; d->col != 0; ++d)
            if (d->width != 0)
                on_screens.push_back(field_by_text(d->target)->key);
    std::vector<std::string> entered;
    for (const Field& f : field_catalogue())
        if (is_entered(f.kind))
            entered.push_back(f.key);
    // Entered rows of the catalogue must match that list exactly and in order, so a new screen
    // field needs its catalogue row at the same place.
    EXPECT_EQ(entered, on_screens);
}

TEST(FieldCatalogue, KindsCapacitiesAndLabels) {
    const std::regex label_form("(Form 1040|Schedule [AB]|Dependent's standard deduction "
                                "worksheet|Social security benefits worksheet|Self-employed "
                                "health insurance worksheet|Summary|Diagnostics)[^:]*: .+");
    for (const Field& f : field_catalogue()) {
        SCOPED_TRACE(f.key);
        // Every label begins with the name of a form, schedule, worksheet, Summary or Diagnostics,
        // followed by a colon and text.
        EXPECT_TRUE(std::regex_match(f.label, label_form)) << f.label;
        switch (f.kind) {
        case FieldKind::amount:
        case FieldKind::blank_amount:
            EXPECT_EQ(f.capacity, AMOUNT_CAP);
            break;
        case FieldKind::derived_amount:
        case FieldKind::derived_count:
            EXPECT_EQ(f.capacity, DERIVED_CAP);
            break;
        case FieldKind::mark:
        case FieldKind::computed_mark:
        case FieldKind::blank_mark:
            EXPECT_TRUE(f.capacity == MARK_CAP || f.capacity == MARK2_CAP);
            break;
        case FieldKind::answer:
            EXPECT_EQ(f.capacity, 1);
            break;
        default:
            break;
        }
        if (f.kind != FieldKind::answer) {
            // The width is one less than the capacity, which leaves room for the terminating byte.
            // Answer rows are exempt.
            EXPECT_EQ(f.width, f.capacity - 1);
        }
        // The stored kinds are exactly the entered kinds plus the answer, and only entered fields
        // may carry a check rule.
        EXPECT_EQ(is_stored(f.kind), is_entered(f.kind) || f.kind == FieldKind::answer);
        if (f.rule != CheckRule::none) {
            EXPECT_TRUE(is_entered(f.kind));
        }
    }
}

TEST(FieldCatalogue, ValuesAreReadAndWrittenWithinTheField) {
    const Field& name = *field_by_key("first_name");
    // Text is assigned into the record member itself. An over-long value is cut to 19 characters
    // here.
    field_assign(name, "Pat");
    EXPECT_STREQ(tax_return.first_name, "Pat");
    EXPECT_EQ(field_value(name), "Pat");
    field_assign(name, std::string(40, 'W'));
    EXPECT_EQ(field_value(name), std::string(19, 'W')) << "cut to the width";
    field_assign(name, "");
    EXPECT_EQ(field_value(name), "");

    // The answer row is one char: "Y" stores 'Y', and an empty value stores 0, which reads back as
    // the empty text.
    const Field& answer = *field_by_key("ltcg_answer");
    EXPECT_EQ(field_value(answer), "");
    field_assign(answer, "Y");
    EXPECT_EQ(ltcg_answer, 'Y');
    EXPECT_EQ(field_value(answer), "Y");
    field_assign(answer, "");
    EXPECT_EQ(ltcg_answer, 0);
}

} // namespace
