// Printing to a PDF destination: a whole print run as a PDF that reads back as the text printout,
// page for page and line for line; the ways of naming such a destination; each run replacing
// the file privately; and the status and failures of a destination that cannot take a PDF.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "calc/compute.h"
#include "data/tax_return.h"
#include "report/print_forms.h"
#include "report/printer.h"
#include "tests/support/files.h"
#include "tests/support/pdf_text.h"
#include "tests/support/returns.h"

namespace {

namespace fs = std::filesystem;

// A single filer who itemizes and has more than 400 dollars of interest: the run holds the
// Form 1040 copy, Schedule A, Schedule B and the diagnostics report. Names, the address and a
// payer carry accented letters and box-drawing characters of code page 437.
void return_with_every_document() {
    clear_return();
    set_field(tax_return.first_name, "JOS\x90");  // JOSÉ
    set_field(tax_return.last_name, "M\x9ALLER"); // MÜLLER
    set_field(tax_return.home_address,
              "\xDA\xC4\xBF CAF\x90 \xAB \xB0\xB1\xB2 \xB3 \xE1"); // ┌─┐ CAFÉ ½ ░▒▓ │ ß
    set_field(tax_return.city_state_zip, "S\x84O PAULO \xC9\xCD\xBB"); // SäO PAULO ╔═╗
    set_field(tax_return.ssn, "123-45-6789");
    set_field(tax_return.status_single, "X");
    set_field(tax_return.f1040_6a, "X");
    set_amount(tax_return.f1040_7, "52000");
    set_amount(tax_return.scha_9a, "9100");
    set_field(tax_return.schb_int_payer[0],
              "\xC9\xCD\xBB BANCO ESPA\xA5OL \xC8\xCD\xBC"); // ╔═╗ BANCO ESPAÑOL ╚═╝
    set_amount(tax_return.schb_int_amount[0], "900");
    compute_return(); // carries the Schedule B total to line 8a, as leaving its screens does
    compute_return();
}

class PdfDestination : public testing::Test {
  protected:
    TempDir temp;
    const fs::path dir = temp.path;

    void SetUp() override { printer_set_device(nullptr); }
    void TearDown() override { printer_set_destination("korva.prn"); }

    // One print run of the documents to dest; answers what printer_end_run answers.
    static int print_run(const std::string& dest) {
        printer_set_destination(dest);
        return print_return();
    }
    static int run(const std::string& dest, const std::string& text) {
        printer_set_destination(dest);
        printer_begin_run();
        prn_puts(text.c_str());
        return printer_end_run();
    }

    std::vector<std::string> names() const { return names_in(dir); }
};

bool is_pdf(const fs::path& path) {
    return read_file(path).starts_with("%PDF-");
}

TEST_F(PdfDestination, RunReadsBackAsTheTextPrintout) {
    return_with_every_document();
    ASSERT_EQ(print_run(dir / "return.prn"), 1);
    ASSERT_EQ(print_run(dir / "return.pdf"), 1);
    const std::string text = read_file(dir / "return.prn");
    ASSERT_EQ(std::count(text.begin(), text.end(), '\n'), 132 + 66 + 66 + 62);
    const std::vector<PageText> expected = printout_pages(text);
    EXPECT_EQ(pdf_page_count(dir / "return.pdf"), 5);
    EXPECT_EQ(pdf_pages(dir / "return.pdf"), expected);
    // The characters of code page 437 are among what came back.
    const std::string first_page = expected.at(0).at(2) + expected.at(0).at(4);
    EXPECT_NE(first_page.find("JOSÉ"), std::string::npos) << first_page;
    EXPECT_NE(first_page.find("┌─┐ CAFÉ ½ ░▒▓ │ ß"), std::string::npos) << first_page;
}

// "pdf:" makes any file a PDF destination, and so does the .pdf ending in any case; a command
// stays a command whatever its text ends with.
TEST_F(PdfDestination, WaysOfNamingIt) {
    EXPECT_EQ(run("pdf:" + (dir / "printout").string(), "PLAIN NAME\n"), 1);
    EXPECT_EQ(run(dir / "UPPER.PDF", "UPPER CASE\n"), 1);
    EXPECT_EQ(run("|cat >'" + (dir / "piped.pdf").string() + "'", "PIPED\n"), 1);
    EXPECT_TRUE(is_pdf(dir / "printout"));
    EXPECT_EQ(pdf_pages(dir / "printout"), std::vector<PageText>{{"PLAIN NAME"}});
    EXPECT_TRUE(is_pdf(dir / "UPPER.PDF"));
    EXPECT_EQ(read_file(dir / "piped.pdf"), "PIPED\n");
}

// A PDF cannot be appended to: each run writes the whole file again, readable by its owner only,
// and leaves nothing else in the directory.
TEST_F(PdfDestination, EachRunReplacesTheFilePrivately) {
    const fs::path out = dir / "out.pdf";
    std::ofstream(out) << "an earlier file";
    chmod(out.c_str(), 0644);
    EXPECT_EQ(destination_device.status(), 0);
    EXPECT_EQ(run(out, "FIRST RUN\n"), 1);
    EXPECT_EQ(run(out, "SECOND RUN\n"), 1);
    EXPECT_EQ(pdf_pages(out), std::vector<PageText>{{"SECOND RUN"}});
    struct stat st;
    ASSERT_EQ(stat(out.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0600u);
    EXPECT_EQ(names(), std::vector<std::string>{"out.pdf"});
}

// A run that cannot be written says why, as a failed run to a text file does.
TEST_F(PdfDestination, AFailedRunNamesItsCause) {
    const fs::path gone = dir / "gone";
    fs::create_directory(gone);
    const std::string dest = (gone / "out.pdf").string();
    printer_set_destination(dest);
    ASSERT_EQ(destination_device.status(), 0);
    printer_begin_run();
    prn_puts("LOST\n");
    fs::remove(gone); // the directory goes away during the run
    EXPECT_EQ(printer_end_run(), 0);
    EXPECT_EQ(printer_failure(), dest + ": No such file or directory");
}

TEST_F(PdfDestination, StatusOfPlacesThatCannotTakeAPdf) {
    fs::create_directory(dir / "taken.pdf");
    struct Case {
        std::string dest;
        uint8_t status;
        std::string cause;
    } cases[] = {
        {(dir / "new.pdf").string(), 0, ""},
        {(dir / "missing" / "out.pdf").string(), PRINTER_ERROR, "No such file or directory"},
        {(dir / "taken.pdf").string(), PRINTER_ERROR, "not a plain file"}, // a directory
        {"pdf:", PRINTER_ERROR, "no file name given"},
        {"pdf:/dev/null", PRINTER_ERROR, "not a plain file"}, // a device is not replaced
    };
    for (const Case& c : cases) {
        printer_set_destination(c.dest);
        EXPECT_EQ(destination_device.status(), c.status) << "destination '" << c.dest << "'";
        EXPECT_EQ(printer_failure(), c.cause.empty() ? "" : c.dest + ": " + c.cause);
    }
    if (geteuid() == 0) { // a file of another user is not replaced
        std::ofstream(dir / "theirs.pdf") << "theirs";
        ASSERT_EQ(chown((dir / "theirs.pdf").c_str(), 65534, 65534), 0);
        printer_set_destination(dir / "theirs.pdf");
        EXPECT_EQ(destination_device.status(), PRINTER_ERROR);
        EXPECT_EQ(printer_failure(), (dir / "theirs.pdf").string() + ": belongs to another user");
    }
    EXPECT_FALSE(fs::exists(dir / "new.pdf")) << "reading the status creates nothing";
    if (geteuid() != 0) { // root may replace any file
        std::ofstream(dir / "kept.pdf") << "kept";
        chmod((dir / "kept.pdf").c_str(), 0444);
        printer_set_destination(dir / "kept.pdf");
        EXPECT_EQ(destination_device.status(), PRINTER_ERROR);
    }
}

// A destination that fails by the end of the run (its directory gone) reports the run as not
// taken, and no file appears.
TEST_F(PdfDestination, FailedRunIsNotTaken) {
    fs::create_directory(dir / "gone");
    const fs::path out = dir / "gone" / "out.pdf";
    printer_set_destination(out);
    ASSERT_EQ(destination_device.status(), 0);
    printer_begin_run();
    prn_puts("TEXT\n");
    fs::remove(dir / "gone");
    EXPECT_EQ(printer_end_run(), 0);
    EXPECT_FALSE(fs::exists(out));
}

} // namespace
