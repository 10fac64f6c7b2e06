// Starting KORVA and dialog in the harness's terminal and bringing each to its Home Address field.
// dialog's form holds the name and address fields of KORVA's Form 1040 screen 0, one to a line,
// the labels in a column and the fields in the next, so that the 46-wide field fits its box.
#include "bench/e2e/contenders.h"

#include <cstdlib>
#include <iterator>
#include <vector>

#include "data/screens.h"
#include "data/tax_return.h"

namespace {

struct FormField {
    const char* label;
    int width;
};

const FormField dialog_fields[] = {
    {"First name & initial", 19},  {"Last name", 18},        {"SS#", 12},
    {"Spouse first name & I", 19}, {"Spouse last name", 18}, {"Spouse SS#", 12},
    {"Home Address", 46},          {"City, State, Zip", 46},
};
constexpr int dialog_address_field = 6;
constexpr int dialog_field_column = 23; // inside the form; the labels start at column 1

std::vector<std::string> dialog_arguments() {
    const int count = static_cast<int>(std::size(dialog_fields));
    std::vector<std::string> args = {"--form", "Form 1040", std::to_string(count + 8), "74",
                                     std::to_string(count)};
    for (int i = 0; i < count; ++i) {
        const std::string row = std::to_string(i + 1);
        const std::string width = std::to_string(dialog_fields[i].width);
        for (const std::string& a :
             {std::string(dialog_fields[i].label), row, std::string("1"), std::string(""), row,
              std::to_string(dialog_field_column), width, width})
            args.push_back(a);
    }
    return args;
}

// The screen row of KORVA's Home Address field on Form 1040 screen 0.
int korva_address_row() {
    for (ScreenTable t = form1040_screens[0]; t->col != 0; ++t)
        if (t->target == tax_return.home_address)
            return t->row;
    return 0;
}

struct Place {
    int row; // 0: not on the screen
    std::size_t offset;
    bool operator==(const Place&) const = default;
};

Place place_of(const Korva& k, const char* text) {
    for (int r = 1; r <= k.rows(); ++r)
        if (std::size_t at = k.row_text(r).find(text); at != std::string::npos)
            return {r, at};
    return {0, 0};
}

// Sends key until the cursor is on row, letting the screen settle after each press (waiting only
// for the cursor to move has left dialog on the wrong field).
bool move_to_row(Korva& k, const char* key, int row) {
    for (int i = 0; i < 20 && k.cursor_row() != row; ++i) {
        k.key(key);
        k.wait_settled();
    }
    return k.cursor_row() == row;
}

} // namespace

const char* contender_name(Contender c) {
    return c == KORVA ? "korva" : "dialog";
}

bool dialog_available() {
    return std::system("command -v dialog >/dev/null 2>&1") == 0;
}

KorvaRun contender_run(Contender c, int rows, int cols) {
    KorvaRun run;
    run.size(rows, cols);
    if (c == DIALOG)
        run.program("dialog").args(dialog_arguments());
    return run;
}

bool settle_on_form(Contender c, Korva& k) {
    if (!(c == KORVA ? k.past_welcome() : k.wait_text(dialog_fields[dialog_address_field].label)))
        return false;
    k.wait_settled();
    return true;
}

bool open_address_field(Contender c, Korva& k) {
    if (!settle_on_form(c, k))
        return false;
    if (c == KORVA)
        return move_to_row(k, "Enter", korva_address_row());
    return move_to_row(k, "Down", place_of(k, dialog_fields[dialog_address_field].label).row);
}

Cost type_each(Korva& k, const std::string& text) {
    return cost_of(k, [&] {
        for (std::size_t i = 0; i < text.size(); ++i) {
            const int col = k.cursor_col(), row = k.cursor_row();
            // The field may scroll once it is full, so look for the last few characters typed; a
            // space is seen by the cursor moving on.
            const std::string typed = text.substr(i >= 11 ? i - 11 : 0, i >= 11 ? 12 : i + 1);
            k.type(text.substr(i, 1));
            k.wait_until(
                [&] {
                    return text[i] == ' ' ? k.cursor_col() != col
                                          : k.row_text(row).find(typed) != std::string::npos;
                },
                "the typed character");
        }
    });
}

Cost resize_and_redraw(Contender c, Korva& k, int rows, int cols) {
    const char* label = dialog_fields[dialog_address_field].label;
    const Place before = place_of(k, label);
    return cost_of(k, [&] {
        k.resize(rows, cols);
        if (c == DIALOG)
            k.wait_until(
                [&] {
                    const Place now = place_of(k, label);
                    return now.row != 0 && !(now == before);
                },
                "dialog's form in its new place");
    });
}
