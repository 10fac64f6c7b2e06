// Lists of the record's fields for the computation's structural tests (see record_fields.h).
#include "tests/calc/record_fields.h"

#include <cstring>
#include <string_view>

#include "data/field_catalogue.h"
#include "data/tax_return.h"
#include "tests/support/returns.h"

namespace {

// The catalogue's rows of one kind, as the structural tests name them.
template <typename Keep> std::vector<NamedField> rows_where(Keep keep) {
    // Rows keep the catalogue's order; each takes the catalogue key as its name, its text buffer
    // as the field and its capacity as cap.
    std::vector<NamedField> fields;
    for (const Field& f : field_catalogue())
        if (keep(f))
            fields.push_back({f.key, f.text, f.capacity});
    return fields;
}

std::vector<NamedField> rows_of(FieldKind kind) {
    return rows_where([kind](const Field& f) { return f.kind == kind; });
}

} // namespace

const std::vector<NamedField>& entered_amount_fields() {
    // The list is built on the first call and then kept, so every caller sees the same vector and
    // the returned reference stays valid.
    static const std::vector<NamedField> fields = rows_of(FieldKind::amount);
    return fields;
}

// The dependents' months in the home are counts too, but the computation does not read them.
const std::vector<NamedField>& count_fields() {
    static const std::vector<NamedField> fields = rows_where([](const Field& f) {
        return f.kind == FieldKind::count && !std::string_view(f.key).starts_with("dep_months");
    });
    return fields;
}

const std::vector<NamedField>& derived_amount_texts() {
    static const std::vector<NamedField> fields = rows_of(FieldKind::derived_amount);
    return fields;
}

const std::vector<NamedField>& derived_count_texts() {
    static const std::vector<NamedField> fields = rows_of(FieldKind::derived_count);
    return fields;
}

const std::vector<NamedField>& computed_boxes() {
    static const std::vector<NamedField> fields = rows_of(FieldKind::computed_mark);
    return fields;
}

std::map<std::string, std::string> result_snapshot() {
    std::map<std::string, std::string> snapshot;
    for (const auto* list : {&derived_amount_texts(), &derived_count_texts(), &computed_boxes()})
        for (const NamedField& f : *list)
            snapshot[f.name] = f.field;
    // f1040_8a and f1040_9 are added apart from the derived lists, since the Schedule B transfer
    // writes them and the next call reads them.
    snapshot["f1040_8a"] = tax_return.f1040_8a;
    snapshot["f1040_9"] = tax_return.f1040_9;
    // The computed values are stored as one raw byte string, so two snapshots are equal only when
    // every byte of computed matches.
    snapshot["computed"] = std::string(reinterpret_cast<const char*>(&computed), sizeof computed);
    return snapshot;
}

void enter_every_section() {
    clear_return();
    set_field(tax_return.status_joint, "X");
    set_field(tax_return.f1040_6a, "X");
    set_field(tax_return.f1040_6b, "X");
    set_field(tax_return.dep_lived_count, "2");
    set_field(tax_return.age65_you, "X");
    // Order matters here: every amount field first gets 700, and then the lines below overwrite
    // theirs with the amounts that open the reduction, the phase-out, the benefits and the other
    // sections.
    for (const NamedField& f : entered_amount_fields())
        copy_field(f.field, f.cap, "700");
    set_field(tax_return.f1040_7, "180000");
    set_field(tax_return.f1040_13, "40000");
    set_field(tax_return.f1040_12, "9000");
    set_field(tax_return.f1040_21a, "12000");
    set_field(tax_return.medical_expenses, "30000");
    set_field(tax_return.f1040_54, "60000");
    // ltcg_answer is set after the record is filled, in the same way enter_case sets a case's
    // answer.
    ltcg_answer = 'Y';
}
