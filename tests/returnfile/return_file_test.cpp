// The return file's text: a file written by hand loads and is written back in the program's
// own layout, whatever the program writes loads back to the same return, every character of the
// code page and every answer key survives, texts the checks refuse stay as given with a warning,
// and a file whose lock another program holds is neither opened nor saved to.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "calc/compute.h"
#include "data/field_catalogue.h"
#include "data/tax_return.h"
#include "returnfile/file_lock.h"
#include "returnfile/return_format.h"
#include "returnfile/return_store.h"
#include "tests/support/files.h"
#include "tests/support/returns.h"

namespace {

// Reads text as the file file_name into the return; the problems must be none.
std::vector<LoadWarning> load(const std::string& text, const char* file_name = "return.toml") {
    const ReturnRead read = read_return_text(text, file_name);
    EXPECT_TRUE(read.problems.empty()) << read.problems.front();
    return fill_return(read, file_name);
}

// Every stored field's value, in catalogue order.
std::vector<std::string> stored_values() {
    std::vector<std::string> values;
    for (const Field& f : field_catalogue()) {
        if (is_stored(f.kind))
            values.emplace_back(field_value(f));
    }
    return values;
}

class ReturnFile : public testing::Test {
  protected:
    void SetUp() override { clear_return(); }
    void TearDown() override { clear_return(); }
};

// Keys in any order and quoting, comments, blanks, amounts as typed: the file loads as if its
// fields had been typed (amounts take their normal form, Schedule B's total reaches line 8a), and
// the first save writes it in the program's layout.
TEST_F(ReturnFile, AFileWrittenByHandIsSavedBackInTheProgramsLayout) {
    const std::string by_hand = R"(# typed by hand
[return]
f1040_7 = "30000"
'first_name' = 'JOHN Q'
status_single="x"   # single
ltcg_answer = "Y"
schb_int_payer_1 = "FIRST SAVINGS"
schb_int_amount_1 = "500.4"
f1040_13 = "  1200"

[korva]
format = 1
)";
    EXPECT_TRUE(load(by_hand).empty());
    EXPECT_EQ(return_file_text(),
              "# A KORVA return file: a 1991 Form 1040 with Schedules A and B.\n"
              "# One line per field that is not empty: its key and its text as it stands on the "
              "screen.\n"
              "# Lines computed from these (totals, tax, refund) are not kept: KORVA computes "
              "them.\n"
              "\n"
              "[korva]\n"
              "format = 1\n"
              "tax_year = 1991\n"
              "version = \"" KORVA_VERSION "\"\n"
              "\n"
              "[return]\n"
              "\n"
              "# == Form 1040 screen 1: heading, names, address, campaign fund, filing status ==\n"
              "\n"
              "# Form 1040: Your first name and initial\n"
              "first_name = \"JOHN Q\"\n"
              "\n"
              "# Form 1040 line 1: Single\n"
              "status_single = \"x\"\n"
              "\n"
              "# == Form 1040 screen 3: income, lines 7 to 17 ==\n"
              "\n"
              "# Form 1040 line 7: Wages, salaries, tips, etc.\n"
              "f1040_7 = \"     30000\"\n"
              "\n"
              "# Form 1040 line 8a: Taxable interest income\n"
              "f1040_8a = \"       500\"\n"
              "\n"
              "# Form 1040 line 13: Capital gain or (loss)\n"
              "f1040_13 = \"      1200\"\n"
              "\n"
              "# Form 1040 line 13: The gain includes a net long-term capital gain (Y: yes)\n"
              "ltcg_answer = \"Y\"\n"
              "\n"
              "# == Schedule B screen 1: Part I, interest income ==\n"
              "\n"
              "# Schedule B line 1: Interest payer 1\n"
              "schb_int_payer_1 = \"FIRST SAVINGS\"\n"
              "\n"
              "# Schedule B line 1: Interest from payer 1\n"
              "schb_int_amount_1 = \"       500\"\n");
}

TEST_F(ReturnFile, AnEmptyFileIsAnEmptyReturn) {
    set_field(tax_return.first_name, "LEFT OVER");
    ltcg_answer = 'Y';
    const ReturnRead read = read_return_text("", "empty.toml");
    EXPECT_TRUE(read.problems.empty());
    EXPECT_TRUE(read.values.empty());
    EXPECT_TRUE(fill_return(read, "empty.toml").empty());
    for (const std::string& value : stored_values())
        EXPECT_EQ(value, "");
}

// Every stored field of the catalogue holds a text (amounts in their normal form), the return is
// computed as the screens leave it, and what is saved loads back to the same return and the
// same text.
TEST_F(ReturnFile, EveryStoredFieldLoadsBackAsSaved) {
    int n = 0;
    for (const Field& f : field_catalogue()) {
        if (!is_stored(f.kind))
            continue;
        ++n;
        std::string text;
        switch (f.kind) {
        case FieldKind::amount:
            text = std::to_string(100 * n);
            text.insert(0, 10 - text.size(), ' ');
            break;
        case FieldKind::mark:
            text = "X";
            break;
        case FieldKind::answer:
            text = "Y";
            break;
        default:
            text = std::string(f.key).substr(0, f.width);
            break;
        }
        ASSERT_LE(text.size(), f.width) << f.key;
        field_assign(f, text);
    }
    compute_return();
    compute_return();
    const std::vector<std::string> saved_values = stored_values();
    const std::string saved = return_file_text();

    clear_return();
    const std::vector<LoadWarning> warnings = load(saved);
    EXPECT_EQ(stored_values(), saved_values);
    EXPECT_EQ(return_file_text(), saved);
    // Every box of the return is marked: the checks name what they would have refused.
    EXPECT_FALSE(warnings.empty());
}

// Each byte from 32 to 255 in the text fields, written as UTF-8 and mapped back; but 127, which no
// key types (the key map makes it Backspace) and whose glyph a file may not hold.
TEST_F(ReturnFile, EveryCharacterOfTheCodePageSurvivesASaveAndALoad) {
    std::string bytes;
    for (int b = 32; b < 256; ++b) {
        if (b != 127)
            bytes += static_cast<char>(b);
    }
    for (const Field& f : field_catalogue()) {
        if (f.kind != FieldKind::text || bytes.empty())
            continue;
        field_assign(f, bytes.substr(0, f.width));
        bytes.erase(0, f.width);
    }
    ASSERT_TRUE(bytes.empty()) << "too few text fields for the code page";
    const std::vector<std::string> saved_values = stored_values();
    const std::string saved = return_file_text();
    // Quotes and backslashes escaped, ASCII as itself, 128 and on as their glyphs in UTF-8.
    EXPECT_NE(saved.find("\nfirst_name = \" !\\\"#$%&'()*+,-./012\"\n"), std::string::npos);
    EXPECT_NE(saved.find("\nspouse_first_name = \"QRSTUVWXYZ[\\\\]^_`abc\"\n"), std::string::npos);
    EXPECT_NE(saved.find("\nspouse_ssn = \"vwxyz{|}~\u00C7\u00FC\u00E9\"\n"), std::string::npos);

    clear_return();
    load(saved);
    EXPECT_EQ(stored_values(), saved_values);
}

// The answer to the capital gain question is whatever key was pressed, a control key included.
TEST_F(ReturnFile, EveryAnswerKeySurvivesASaveAndALoad) {
    for (int b = 1; b < 256; ++b) {
        if (b == 127)
            continue; // the key map makes the byte 127 a Backspace (8)
        SCOPED_TRACE(b);
        clear_return();
        ltcg_answer = static_cast<char>(b);
        const std::string saved = return_file_text();
        clear_return();
        load(saved);
        EXPECT_EQ(ltcg_answer, static_cast<char>(b));
    }
}

// Texts the editor keeps as typed after an error box are loaded as they were given, named in
// warnings with their lines, saved back unchanged, and warned about again on the next load.
TEST_F(ReturnFile, TextsTheChecksRefuseStayAsGivenWithAWarning) {
    const std::string given = "[return]\n"
                              "pec_you_yes = \"X\"\n"
                              "pec_you_no = \"x\"\n"
                              "status_single = \"X\"\n"
                              "status_joint = \"X\"\n"
                              "f1040_7 = \"12X\"\n"
                              "f1040_10 = \"250\"\n";
    struct Warned {
        int line;
        const char* key;
        const char* what;
    };
    const Warned expected[] = {
        {2, "pec_you_yes", "yes and no both marked"},
        {3, "pec_you_no", "yes and no both marked"},
        {4, "status_single", "two filing statuses marked"},
        {5, "status_joint", "two filing statuses marked"},
        {6, "f1040_7", "not a valid number"},
    };
    const auto expect_warnings = [&](const std::vector<LoadWarning>& warnings, bool lines) {
        ASSERT_EQ(warnings.size(), std::size(expected));
        for (std::size_t i = 0; i < warnings.size(); ++i) {
            const Warned& e = expected[i];
            EXPECT_STREQ(warnings[i].field->key, e.key);
            EXPECT_EQ(warnings[i].check_text, e.what);
            if (lines) {
                EXPECT_EQ(warnings[i].message,
                          "r.toml:" + std::to_string(e.line) + ": " + e.key + ": " + e.what);
            }
        }
    };
    expect_warnings(load(given, "r.toml"), true);
    EXPECT_STREQ(tax_return.f1040_7, "12X");
    EXPECT_STREQ(tax_return.pec_you_no, "x");
    EXPECT_STREQ(tax_return.f1040_10, "       250") << "an amount after a refused one";

    const std::string saved = return_file_text();
    EXPECT_NE(saved.find("\nf1040_7 = \"12X\"\n"), std::string::npos);
    clear_return();
    expect_warnings(load(saved, "r.toml"), false);
    EXPECT_STREQ(tax_return.f1040_7, "12X");
    EXPECT_EQ(return_file_text(), saved);
}

// Amounts load alike however they were typed.
TEST_F(ReturnFile, AmountsTakeTheirNormalForm) {
    for (const char* typed : {"30000", "     30000", "30000.00", "29999.5", "  30000   "}) {
        SCOPED_TRACE(typed);
        clear_return();
        load(std::string("[return]\nf1040_7 = \"") + typed + "\"\n");
        EXPECT_STREQ(tax_return.f1040_7, "     30000");
    }
}

// Another process holds the lock of the file: opening it names the file and the process, saving
// under its name names the process, and neither writes the file.
TEST_F(ReturnFile, AFileInUseIsNeitherOpenedNorSavedTo) {
    TempDir dir;
    const std::string path = dir / "r.toml";
    int locked[2], release[2];
    ASSERT_EQ(pipe(locked), 0);
    ASSERT_EQ(pipe(release), 0);
    const pid_t holder = fork();
    if (holder == 0) {
        close(release[1]);
        char byte = lock_return_file(path).locked ? 'y' : 'n';
        (void)!write(locked[1], &byte, 1);
        (void)!read(release[0], &byte, 1); // holds the lock until the parent closes the pipe
        _exit(0);
    }
    close(locked[1]);
    close(release[0]);
    char byte = 0;
    ASSERT_EQ(read(locked[0], &byte, 1), 1);
    ASSERT_EQ(byte, 'y');

    const std::string in_use = "in use by another KORVA (process " + std::to_string(holder) + ")";
    const OpenOutcome opened = open_return_file(path);
    EXPECT_EQ(opened.problems, std::vector<std::string>{path + ": " + in_use});
    EXPECT_EQ(start_return_file(path), in_use);
    EXPECT_FALSE(return_file_in_use());
    EXPECT_EQ(dir.names(), std::set<std::string>{"r.toml.lock"});

    close(release[1]);
    close(locked[0]);
    int status = 0;
    waitpid(holder, &status, 0);
}

} // namespace
