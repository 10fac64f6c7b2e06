// The return file end to end: a return typed across the screens, schedules and a worksheet comes
// back cell for cell, summary and printed bytes included, after Esc and after kill -9; texts the
// checks refused come back as typed and are named in a box; SIGTERM and SIGHUP save the field
// being typed; F3 saves a return typed without --return under a name.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/e2e/harness.h"
#include "tests/e2e/return_files.h"
#include "tests/support/case_name.h"

namespace {

// The whole screen as the user sees it: every cell's character and attribute, and the cursor.
std::string screen_image(const Korva& k) {
    std::string image = k.dump();
    for (int row = 1; row <= 25; ++row) {
        char hex[3];
        for (int col = 1; col <= 80; ++col) {
            std::snprintf(hex, sizeof hex, "%02X", k.cell(col, row).pc_attr());
            image += hex;
        }
        image += '\n';
    }
    return image;
}

// What a walk through the return saw: one screen image per stop, with its name.
struct Walk {
    std::vector<std::pair<std::string, std::string>> screens;

    // Waits for text on the screen and for the screen to settle, then keeps the image.
    void stop(Korva& k, const char* name, const char* text) {
        ASSERT_TRUE(k.wait_text(text)) << name;
        k.wait_settled();
        screens.emplace_back(name, screen_image(k));
    }
};

const char* const QUESTION = "by entering a Y here:";

// Types a return on Form 1040 screens 1, 2, 3 and 7, Schedule B interest and dividend rows, the
// self-employed health insurance worksheet and Schedule A, and answers the capital gain
// question. Ends by leaving screen 7 for screen 1 with PgDn.
void type_return(Korva& k) {
    ASSERT_TRUE(k.past_welcome());
    press(k, "Enter", 3);
    k.type("JOHN Q");
    k.key("Enter");
    k.type("PUBLIC");
    k.key("Enter");
    k.type("123-45-6789");
    press(k, "Enter", 4); // no spouse
    k.type("12 MAIN ST");
    k.key("Enter");
    k.type("SPRINGFIELD IL 62701");
    press(k, "Enter", 5); // campaign fund boxes left empty
    k.type("X");          // single
    k.key("PgDn");
    ASSERT_TRUE(k.wait_text("c DEPENDENTS"));
    k.type("X"); // 6a
    press(k, "Down", 2);
    k.type("JANE Q");
    press(k, "Enter", 2);
    k.type("987-65-4321");
    k.key("Enter");
    k.type("DAUGHTER");
    k.key("Enter");
    k.type("12");
    k.key("PgDn");

    ASSERT_TRUE(k.wait_text("7   Wages, salaries, tips, etc"));
    k.type("90000");
    k.key("Enter");
    ASSERT_TRUE(k.wait_cursor(68, 5)); // line 8a
    k.key("F2");
    ASSERT_TRUE(k.wait_text("PART I  INTEREST INCOME"));
    press(k, "Enter", 2);
    k.type("FIRST SAVINGS BANK");
    k.key("Enter");
    k.type("500");
    k.key("Enter");
    k.type("CITY CREDIT UNION");
    k.key("Enter");
    k.type("250.60");
    k.key("Enter");
    k.key("Esc");
    ASSERT_TRUE(k.wait_text("7   Wages, salaries, tips, etc"));
    ASSERT_TRUE(k.wait_cursor(68, 5));
    press(k, "Down", 2);
    ASSERT_TRUE(k.wait_cursor(68, 8)); // line 9
    k.key("F2");
    ASSERT_TRUE(k.wait_text("PART II DIVIDEND INCOME"));
    k.type("ACME CORP");
    k.key("Enter");
    k.type("1000");
    k.key("Enter");
    k.key("Esc");
    ASSERT_TRUE(k.wait_text("7   Wages, salaries, tips, etc"));
    ASSERT_TRUE(k.wait_cursor(68, 8));
    press(k, "Down", 3);
    ASSERT_TRUE(k.wait_cursor(68, 14)); // line 12
    k.type("5000");
    k.key("Enter");
    ASSERT_TRUE(k.wait_text("SELF-EMPLOYED HEALTH INSURANCE PREMIUMS"));
    k.type("1200");
    press(k, "Enter", 2);
    ASSERT_TRUE(k.wait_text("13  Capital gain (or loss)"));
    ASSERT_TRUE(k.wait_cursor(68, 16)); // line 13
    k.type("3000");
    k.key("Enter");
    ASSERT_TRUE(k.wait_text(QUESTION));
    k.type("Y");
    ASSERT_TRUE(k.wait_text_gone(QUESTION));

    press(k, "PgDn", 2);
    ASSERT_TRUE(k.wait_text("DEDUCTIONS (Press F2"));
    ASSERT_TRUE(k.wait_cursor(65, 1));
    k.key("F2");
    ASSERT_TRUE(k.wait_text("MEDICAL AND DENTAL EXPENSES"));
    k.key("Enter");
    k.type("3000"); // state and local income taxes
    k.key("Enter");
    k.type("2000"); // real estate taxes
    k.key("Enter");
    k.type("CAR TAX");
    k.key("Enter");
    k.type("150");
    k.key("PgDn");
    ASSERT_TRUE(k.wait_text("INTEREST PAID"));
    k.type("8000"); // home mortgage interest
    press(k, "Enter", 5);
    k.type("500"); // contributions by cash or check
    k.key("Enter");
    k.key("Esc");
    ASSERT_TRUE(k.wait_text("DEDUCTIONS (Press F2"));
    ASSERT_TRUE(k.wait_cursor(65, 1));

    press(k, "PgDn", 2);
    ASSERT_TRUE(k.wait_text("PAYMENTS"));
    k.type("15000"); // withheld
    k.key("PgDn");
}

// From Form 1040 screen 1 at its first field: every Form 1040 screen, both Schedule B screens
// from lines 8a and 9, the worksheet that line 12 opens, the three Schedule A screens, then F5
// prints and F1 shows the summary, which is closed again. Ends on screen 7.
Walk walk_the_return(Korva& k) {
    Walk w;
    w.stop(k, "Form 1040 screen 1", "1991 KORVA  1040");
    k.key("PgDn");
    w.stop(k, "Form 1040 screen 2", "c DEPENDENTS");
    k.key("PgDn");
    w.stop(k, "Form 1040 screen 3", "7   Wages, salaries, tips, etc");
    k.key("Down");
    EXPECT_TRUE(k.wait_cursor(68, 5));
    k.key("F2");
    w.stop(k, "Schedule B interest", "PART I  INTEREST INCOME");
    k.key("Esc");
    EXPECT_TRUE(k.wait_text("7   Wages, salaries, tips, etc"));
    EXPECT_TRUE(k.wait_cursor(68, 5));
    press(k, "Down", 2);
    EXPECT_TRUE(k.wait_cursor(68, 8));
    k.key("F2");
    w.stop(k, "Schedule B dividends", "PART II DIVIDEND INCOME");
    k.key("PgDn");
    w.stop(k, "Schedule B foreign accounts", "PART III FOREIGN ACCOUNTS");
    k.key("Esc");
    EXPECT_TRUE(k.wait_text("7   Wages, salaries, tips, etc"));
    EXPECT_TRUE(k.wait_cursor(68, 8));
    press(k, "Down", 4);
    w.stop(k, "Self-employed health insurance worksheet",
           "SELF-EMPLOYED HEALTH INSURANCE PREMIUMS");
    k.key("Esc");
    EXPECT_TRUE(k.wait_text("13  Capital gain (or loss)"));
    EXPECT_TRUE(k.wait_cursor(68, 16));
    // Up leaves lines 13 and 12 without the question and the worksheet: the answer stays the
    // one the file holds.
    press(k, "Up", 2);
    EXPECT_TRUE(k.wait_cursor(68, 12));
    k.key("PgDn");
    w.stop(k, "Form 1040 screen 4", "ADJUSTMENTS");
    k.key("PgDn");
    w.stop(k, "Form 1040 screen 5", "DEDUCTIONS (Press F2");
    k.key("F2");
    w.stop(k, "Schedule A screen 1", "MEDICAL AND DENTAL EXPENSES");
    k.key("PgDn");
    w.stop(k, "Schedule A screen 2", "INTEREST PAID");
    k.key("PgDn");
    w.stop(k, "Schedule A screen 3", "CASUALTY AND THEFT LOSSES");
    k.key("Esc");
    EXPECT_TRUE(k.wait_text("DEDUCTIONS (Press F2"));
    EXPECT_TRUE(k.wait_cursor(65, 1));
    k.key("PgDn");
    w.stop(k, "Form 1040 screen 6", "ADDITIONAL TAXES");
    k.key("PgDn");
    w.stop(k, "Form 1040 screen 7", "PAYMENTS");
    // The summary is shown once the print run is over: the keyboard is not read while printing.
    k.key("F5");
    k.key("F1");
    w.stop(k, "Summary", "<< PRESS ANY KEY TO EXIT >>");
    k.key("Enter");
    EXPECT_TRUE(k.wait_text_gone("<< PRESS ANY KEY TO EXIT >>"));
    return w;
}

void quit(Korva& k, const std::string& saved_in) {
    k.key("Esc");
    ASSERT_TRUE(k.wait_text("Thank you for trying KORVA.  Press any key to quit."));
    ASSERT_TRUE(k.wait_text("Your return is saved in " + saved_in + "."));
    k.key("Enter");
    EXPECT_EQ(k.wait_exit(), 0);
}

enum class Ending { esc, kill };

class ReturnComesBack : public testing::TestWithParam<Ending> {};

TEST_P(ReturnComesBack, CellForCellWithTheSameSummaryAndPrint) {
    TempDir dir;
    const std::string file = dir / "return.toml";
    Walk first;
    {
        Korva k(KorvaRun().args({"--return=" + file, "--printer=" + dir / "first.prn"}));
        type_return(k);
        if (HasFatalFailure())
            return;
        first = walk_the_return(k);
        if (GetParam() == Ending::esc) {
            quit(k, file);
        } else {
            k.signal(SIGKILL);
            EXPECT_EQ(k.wait_exit(), 128 + SIGKILL);
        }
    }
    EXPECT_NE(read_file(file).find(stored_line("ltcg_answer", "Y")), std::string::npos);
    EXPECT_EQ(check_file(file).status, 0);

    Korva k(KorvaRun().args({"--return=" + file, "--printer=" + dir / "second.prn"}));
    ASSERT_TRUE(k.past_welcome());
    const Walk second = walk_the_return(k);
    ASSERT_EQ(second.screens.size(), first.screens.size());
    for (std::size_t i = 0; i < first.screens.size(); ++i)
        EXPECT_EQ(second.screens[i].second, first.screens[i].second) << first.screens[i].first;
    quit(k, file);
    const std::string printed = read_file(dir / "first.prn");
    EXPECT_NE(printed.find("JOHN Q"), std::string::npos);
    EXPECT_TRUE(read_file(dir / "second.prn") == printed) << "the second run printed other bytes";
}

INSTANTIATE_TEST_SUITE_P(Ending, ReturnComesBack, testing::Values(Ending::esc, Ending::kill),
                         [](const testing::TestParamInfo<Ending>& p) {
                             return p.param == Ending::esc ? "AfterEsc" : "AfterKill9";
                         });

// The number of the line of text that starts with prefix, counting from 1; 0 when none does.
int line_number(const std::string& text, const std::string& prefix) {
    std::istringstream lines(text);
    std::string line;
    for (int n = 1; std::getline(lines, line); ++n) {
        if (line.starts_with(prefix))
            return n;
    }
    return 0;
}

// A text refused while typing (an amount that is not a number, a second filing status) stays as
// typed, is saved so, comes back so, and the box after the welcome box names it.
TEST(ReturnFileWarnings, TextsRefusedWhileTypingComeBackAsTypedAndAreNamed) {
    TempDir dir;
    {
        Korva k(KorvaRun().dir(dir.path.string()).args({"--return=r.toml"}));
        ASSERT_TRUE(k.past_welcome());
        press(k, "Enter", 15);
        ASSERT_TRUE(k.wait_cursor(4, 17)); // single
        k.type("X");
        k.key("Enter");
        k.type("X"); // married filing jointly as well
        k.key("PgDn");
        ASSERT_TRUE(k.wait_text("You entered TWO filing statuses"));
        k.key("Enter");
        ASSERT_TRUE(k.wait_text("c DEPENDENTS"));
        k.key("PgDn");
        ASSERT_TRUE(k.wait_text("7   Wages, salaries, tips, etc"));
        k.type("12X");
        k.key("PgDn");
        ASSERT_TRUE(k.wait_text("Not a valid number."));
        k.key("Enter");
        ASSERT_TRUE(k.wait_text("ADJUSTMENTS"));
        quit(k, "r.toml");
    }
    const std::string saved = read_file(dir / "r.toml");
    EXPECT_NE(saved.find(stored_line("status_single", "X")), std::string::npos);
    EXPECT_NE(saved.find(stored_line("status_joint", "X")), std::string::npos);
    EXPECT_NE(saved.find(stored_line("f1040_7", "12X")), std::string::npos);

    Korva k(KorvaRun().dir(dir.path.string()).args({"--return=r.toml"}));
    ASSERT_TRUE(k.wait_text("<< PRESS ANY KEY TO CONTINUE >>"));
    k.key("Enter");
    ASSERT_TRUE(k.wait_text("< PRESS ANY KEY >"));
    k.wait_settled();
    const std::string box[] = {
        "",
        "These entries of r.toml stay as they were typed,",
        "although their checks would not accept them:",
        "",
        "  status_single: two filing statuses marked",
        "  status_joint: two filing statuses marked",
        "  f1040_7: not a valid number",
        "",
        "                    < PRESS ANY KEY >",
        "",
    };
    // A single frame in the normal attribute from column 7, row 1, its lines in reverse video.
    EXPECT_EQ(k.cp437_text(7, 1, 1), "\xDA");
    EXPECT_EQ(k.cp437_text(7, 12, 1), "\xC0");
    for (int i = 0; i < 10; ++i) {
        const int row = 2 + i;
        std::string line = box[i];
        line.resize(48, ' ');
        EXPECT_EQ(k.text(9, row, 48), line) << "row " << row;
        EXPECT_EQ(k.cell(9, row).pc_attr(), 0x70) << "row " << row;
        EXPECT_EQ(k.cell(7, row).pc_attr(), 0x07) << "row " << row;
    }
    k.key("Enter");
    ASSERT_TRUE(k.wait_text("1991 KORVA  1040"));
    ASSERT_TRUE(k.wait_until([&] { return k.text(4, 17, 1) == "X" && k.text(4, 19, 1) == "X"; },
                             "both filing statuses marked"));
    press(k, "PgDn", 2);
    ASSERT_TRUE(k.wait_text("7   Wages, salaries, tips, etc"));
    EXPECT_TRUE(k.wait_until([&] { return k.text(68, 3, 10) == "12X       "; }, "12X as typed"));

    const PlainRun checked = check_file(dir / "r.toml");
    EXPECT_EQ(checked.status, 1);
    const auto warning = [&](const char* key, const char* what) {
        return dir / "r.toml" + ":" + std::to_string(line_number(saved, std::string(key) + " = ")) +
               ": " + key + ": " + what + " (kept as typed)\n";
    };
    EXPECT_EQ(checked.err, warning("status_single", "two filing statuses marked") +
                               warning("status_joint", "two filing statuses marked") +
                               warning("f1040_7", "not a valid number"));
}

struct EndingSignal {
    const char* name;
    int sig;
};

class ReturnSavedOnSignal : public testing::TestWithParam<EndingSignal> {};

// The signal comes while a name is half typed: the file is created with the name as far as it
// was typed, the terminal is given back and the program dies of the signal.
TEST_P(ReturnSavedOnSignal, WithTheFieldAsFarAsTyped) {
    TempDir dir;
    const std::string file = dir / "r.toml";
    Korva k(KorvaRun().args({"--return", file}));
    ASSERT_TRUE(k.past_welcome());
    press(k, "Enter", 3);
    k.type("JOHN Q");
    k.key("Enter");
    k.type("PUBL");
    ASSERT_TRUE(k.wait_until([&] { return k.text(47, 4, 5) == "PUBL "; }, "PUBL typed"));
    k.signal(GetParam().sig);
    EXPECT_EQ(k.wait_exit(), 128 + GetParam().sig);
    expect_terminal_given_back(k);
    const std::string saved = read_file(file);
    EXPECT_NE(saved.find(stored_line("first_name", "JOHN Q")), std::string::npos) << saved;
    EXPECT_NE(saved.find(stored_line("last_name", "PUBL")), std::string::npos) << saved;
    EXPECT_EQ(check_file(file).status, 0);
}

INSTANTIATE_TEST_SUITE_P(Signals, ReturnSavedOnSignal,
                         testing::Values(EndingSignal{"Terminate", SIGTERM},
                                         EndingSignal{"HangUp", SIGHUP}),
                         CaseName());

// F3 without --return: the name box takes korva-1991.toml in the current directory when Enter
// alone answers it, Esc goes back without saving, an existing file is replaced only on Y, and from
// then on the return is saved as it is typed.
TEST(SaveUnderAName, F3AsksTheNameAndKeepsSaving) {
    TempDir dir;
    const std::string file = dir / "korva-1991.toml";
    std::ofstream(file) << "an earlier file\n";
    const FileState earlier = file_state(file);
    Korva k(KorvaRun().dir(dir.path.string()));
    ASSERT_TRUE(k.past_welcome());
    press(k, "Enter", 3);
    k.type("JOHN Q");
    k.key("F3");
    ASSERT_TRUE(k.wait_text("Save the return in the file:"));
    k.wait_settled();
    // The box over rows 9 to 14, its input area empty, where the cursor waits.
    EXPECT_EQ(k.cp437_text(7, 9, 1), "\xDA");
    EXPECT_EQ(k.cp437_text(72, 14, 1), "\xD9");
    EXPECT_EQ(k.text(9, 10, 28), "Save the return in the file:");
    EXPECT_EQ(k.text(10, 11, 60), std::string(60, ' '));
    EXPECT_EQ(k.text(9, 13, 55), "Enter alone saves it as korva-1991.toml; Esc goes back.");
    EXPECT_EQ(k.cursor_col(), 10);
    EXPECT_EQ(k.cursor_row(), 11);
    k.key("Esc");
    ASSERT_TRUE(k.wait_text_gone("Save the return in the file:"));
    EXPECT_TRUE(k.wait_cursor(23, 4)) << "back on the first name";

    k.key("F3");
    ASSERT_TRUE(k.wait_text("Save the return in the file:"));
    k.key("Enter");
    ASSERT_TRUE(k.wait_text("korva-1991.toml already exists."));
    EXPECT_TRUE(k.wait_text("Replace it? Y replaces it, any other key keeps it."));
    k.type("n");
    ASSERT_TRUE(k.wait_text_gone("already exists."));
    EXPECT_TRUE(k.wait_cursor(23, 4));
    EXPECT_EQ(file_state(file), earlier);
    EXPECT_EQ(dir.names(), (std::set<std::string>{"korva-1991.toml"}));

    k.key("F3");
    ASSERT_TRUE(k.wait_text("Save the return in the file:"));
    k.key("Enter");
    ASSERT_TRUE(k.wait_text("korva-1991.toml already exists."));
    k.type("Y");
    ASSERT_TRUE(k.wait_text_gone("already exists."));
    EXPECT_TRUE(k.wait_cursor(23, 4));
    EXPECT_NE(read_file(file).find(stored_line("first_name", "JOHN Q")), std::string::npos);
    EXPECT_EQ(mode_of(file), 0600u);
    EXPECT_EQ(mode_of(file + ".lock"), 0600u);

    // Saved as typed from now on; F3 does nothing more: the Z goes into the field.
    k.key("Enter");
    k.type("PUBLIC");
    k.key("Enter");
    EXPECT_TRUE(k.wait_until(
        [&] {
            return read_file(file).find(stored_line("last_name", "PUBLIC")) != std::string::npos;
        },
        "the last name saved"));
    k.key("F3");
    k.type("Z");
    EXPECT_TRUE(k.wait_until([&] { return k.text(69, 4, 1) == "Z"; }, "Z typed in the field"));
    EXPECT_FALSE(k.contains("Save the return in the file:"));
    quit(k, "korva-1991.toml");
    EXPECT_EQ(check_file(file).status, 0);
}

// A name typed in the box is taken as it is, a new file saved without a question.
TEST(SaveUnderAName, ATypedNameIsTaken) {
    TempDir dir;
    Korva k(KorvaRun().dir(dir.path.string()));
    ASSERT_TRUE(k.past_welcome());
    press(k, "Enter", 3);
    k.type("JOHN Q");
    k.key("F3");
    ASSERT_TRUE(k.wait_text("Save the return in the file:"));
    k.type("mine.toml");
    k.key("Enter");
    ASSERT_TRUE(k.wait_text_gone("Save the return in the file:"));
    const std::string file = dir / "mine.toml";
    EXPECT_TRUE(k.wait_until([&] { return mode_of(file) == 0600u; }, "mine.toml saved"));
    EXPECT_NE(read_file(file).find(stored_line("first_name", "JOHN Q")), std::string::npos);
    quit(k, "mine.toml");
}

} // namespace
