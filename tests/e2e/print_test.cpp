// Printing end to end: the real program in a terminal, a return typed as a user types it, F5,
// and the print destination of --printer read back byte for byte against the reviewed golden
// file of the same return (tests/report/golden/typed_return.prn), or as a PDF read back page by
// page against it.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/e2e/harness.h"
#include "tests/support/files.h"
#include "tests/support/pdf_text.h"

namespace {

namespace fs = std::filesystem;

const std::string& expected_run() {
    static const std::string bytes = read_file(fs::path(__FILE__).parent_path().parent_path() /
                                               "report" / "golden" / "typed_return.prn");
    return bytes;
}

// Types the return of typed_return.prn on the income screen, ending with the wages on line 7
// (row 3): then Enter, which leaves the cursor on line 8a (row 5), unless wages_only.
void type_return(Korva& k, bool wages_only = false) {
    ASSERT_TRUE(k.past_welcome());
    for (int i = 0; i < 3; ++i) // the tax-year header stays empty
        k.key("Enter");
    k.type("JOHN Q");
    k.key("Enter");
    k.type("PUBLIC");
    k.key("Enter");
    k.type("123-45-6789");
    k.key("Enter");
    for (int i = 0; i < 3; ++i) // no spouse
        k.key("Enter");
    k.type("12 MAIN ST");
    k.key("Enter");
    k.type("SPRINGFIELD IL 62701");
    k.key("Enter");
    for (int i = 0; i < 4; ++i) // campaign fund boxes left empty
        k.key("Enter");
    k.type("X"); // filing status 1, single
    k.key("PgDn");
    ASSERT_TRUE(k.wait_text("c DEPENDENTS"));
    k.type("X"); // 6a, yourself
    k.key("PgDn");
    ASSERT_TRUE(k.wait_text("7   Wages, salaries, tips, etc"));
    k.type("30000");
    if (wages_only)
        return;
    k.key("Enter");
    ASSERT_TRUE(k.wait_until([&] { return k.cursor_col() == 68 && k.cursor_row() == 5; },
                             "the cursor on line 8a"));
}

// After a good run the income screen restarts at its first input field, line 7.
bool back_on_line_7(Korva& k) {
    return k.wait_until([&] { return k.cursor_col() == 68 && k.cursor_row() == 3; },
                        "the cursor back on line 7");
}

TEST(Print, F5SendsTheRunToTheFileAndRestartsTheScreen) {
    ASSERT_FALSE(expected_run().empty());
    TempDir dir;
    const fs::path out = dir.path / "out.prn";
    Korva k(KorvaRun().args({"--printer=" + out.string()}));
    type_return(k);
    k.key("F5");
    ASSERT_TRUE(back_on_line_7(k));
    EXPECT_EQ(k.text(68, 3, 10), "     30000");
    ASSERT_TRUE(k.wait_until([&] { return read_file(out).size() >= expected_run().size(); },
                             "the whole run in the file"));
    const std::string printed = read_file(out);
    EXPECT_EQ(printed, expected_run());
    EXPECT_EQ(printed.find('\r'), std::string::npos);
    EXPECT_EQ(printed.find('\x1b'), std::string::npos);
}

// F5 right after typing an amount, without leaving its field first, prints that amount.
TEST(Print, F5RightAfterTypingPrintsTheAmount) {
    TempDir dir;
    const fs::path out = dir.path / "out.prn";
    Korva k(KorvaRun().args({"--printer=" + out.string()}));
    type_return(k, true);
    ASSERT_TRUE(
        k.wait_until([&] { return k.text(68, 3, 10) == "30000     "; }, "the digits as typed"));
    k.key("F5");
    ASSERT_TRUE(k.wait_until([&] { return k.text(68, 3, 10) == "     30000"; },
                             "the amount right-justified"));
    ASSERT_TRUE(back_on_line_7(k));
    ASSERT_TRUE(k.wait_until([&] { return read_file(out).size() >= expected_run().size(); },
                             "the whole run in the file"));
    EXPECT_EQ(read_file(out), expected_run());
}

TEST(Print, TwoRunsAreAppended) {
    TempDir dir;
    const fs::path out = dir.path / "out.prn";
    std::ofstream(out) << "earlier\n";
    Korva k(KorvaRun().args({"--printer=" + out.string()}));
    type_return(k);
    k.key("F5");
    ASSERT_TRUE(back_on_line_7(k));
    k.key("Down");
    ASSERT_TRUE(k.wait_until([&] { return k.cursor_row() == 5; }, "the cursor on line 8a"));
    k.key("F5");
    ASSERT_TRUE(back_on_line_7(k));
    const std::string expected = "earlier\n" + expected_run() + expected_run();
    ASSERT_TRUE(k.wait_until([&] { return read_file(out).size() >= expected.size(); },
                             "both runs in the file"));
    EXPECT_EQ(read_file(out), expected);
}

TEST(Print, CommandDestinationGetsTheSameBytes) {
    TempDir dir;
    const fs::path out = dir.path / "piped.prn";
    Korva k(KorvaRun().args({"--printer=|cat >'" + out.string() + "'"}));
    type_return(k);
    k.key("F5");
    ASSERT_TRUE(back_on_line_7(k));
    ASSERT_TRUE(k.wait_until([&] { return read_file(out).size() >= expected_run().size(); },
                             "the whole run through the command"));
    EXPECT_EQ(read_file(out), expected_run());
}

// A destination ending in .pdf gets the run as a PDF of its three pages, readable by its owner
// only; the screen carries on as after any good run.
TEST(Print, F5ToAPdfFile) {
    TempDir dir;
    const fs::path out = dir.path / "return.pdf";
    Korva k(KorvaRun().args({"--printer=" + out.string()}));
    type_return(k);
    k.key("F5");
    ASSERT_TRUE(back_on_line_7(k));
    ASSERT_TRUE(k.wait_until([&] { return fs::exists(out); }, "the PDF in place"));
    EXPECT_EQ(pdf_page_count(out), 3);
    EXPECT_EQ(pdf_pages(out), printout_pages(expected_run()));
    EXPECT_EQ(fs::status(out).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

// A path in a directory that does not exist: the not-responding box, nothing printed, and back
// on the field where F5 was pressed.
TEST(Print, UnreachableDestinationShowsNotResponding) {
    TempDir dir;
    const fs::path missing = dir.path / "no-such-dir";
    Korva k(KorvaRun().args({"--printer=" + (missing / "out.prn").string()}));
    type_return(k);
    k.key("F5");
    ASSERT_TRUE(k.wait_text("Printer not responding. Press any key,"));
    k.wait_settled();
    EXPECT_EQ(k.text(13, 21, 38), "Printer not responding. Press any key,");
    EXPECT_EQ(k.text(13, 22, 28), "check printer, and try again");
    EXPECT_EQ(k.cell(11, 19).cp437(), 0xDA);
    EXPECT_EQ(k.cell(51, 24).cp437(), 0xD9);
    EXPECT_EQ(k.cell(13, 21).pc_attr(), 0x70);
    EXPECT_FALSE(k.contains("P R I N T I N G"));
    k.key("Enter");
    ASSERT_TRUE(k.wait_text_gone("Printer not responding."));
    ASSERT_TRUE(k.wait_until([&] { return k.cursor_col() == 68 && k.cursor_row() == 5; },
                             "the cursor back on line 8a"));
    EXPECT_FALSE(fs::exists(missing));
}

// The box stands on the screen while the run goes out: the command holds the run open until
// the test has seen the box (or its directory is gone, should the test end early).
TEST(Print, PrintingBoxShowsWhileTheRunGoesOut) {
    TempDir dir;
    const fs::path out = dir.path / "held.prn";
    const fs::path go = dir.path / "go";
    const std::string command = "|cat >'" + out.string() + "'; while [ ! -e '" + go.string() +
                                "' ] && [ -d '" + dir.path.string() + "' ]; do sleep 0.05; done";
    Korva k(KorvaRun().args({"--printer=" + command}));
    type_return(k);
    k.key("F5");
    ASSERT_TRUE(k.wait_text("P R I N T I N G"));
    k.wait_settled();
    EXPECT_EQ(k.text(21, 11, 15), "P R I N T I N G");
    EXPECT_EQ(k.cell(19, 9).cp437(), 0xDA);
    EXPECT_EQ(k.cell(37, 13).cp437(), 0xD9);
    EXPECT_EQ(k.cell(19, 9).pc_attr(), 0x07);
    EXPECT_EQ(k.cell(21, 11).pc_attr(), 0x70);
    std::ofstream(go) << "";
    ASSERT_TRUE(k.wait_text_gone("P R I N T I N G"));
    ASSERT_TRUE(back_on_line_7(k));
    EXPECT_EQ(read_file(out), expected_run());
}

} // namespace
