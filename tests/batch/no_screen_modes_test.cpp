// --print and --summary as a script meets them: the real binary without a terminal, a return file
// in, the print run's bytes or the summary's lines out; what happens when the printer is not
// ready, the run fails or the file is missing or refused; and the options that go together.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/batch/generated_files.h"
#include "tests/batch/korva_process.h"
#include "tests/support/case_name.h"
#include "tests/support/files.h"

namespace {

namespace fs = std::filesystem;

// The return of the reviewed golden print run typed_return.prn, as a return file.
const std::string TYPED_RETURN = "[korva]\nformat = 1\ntax_year = 1991\n\n[return]\n"
                                 "first_name = \"JOHN Q\"\nlast_name = \"PUBLIC\"\n"
                                 "ssn = \"123-45-6789\"\nhome_address = \"12 MAIN ST\"\n"
                                 "city_state_zip = \"SPRINGFIELD IL 62701\"\n"
                                 "status_single = \"X\"\nf1040_6a = \"X\"\nf1040_7 = \"30000\"\n";

// The golden bytes are read once and then kept for every test.
const std::string& golden_run() {
    static const std::string bytes =
        read_file(std::string(KORVA_SOURCE_DIR) + "/tests/report/golden/typed_return.prn");
    return bytes;
}

// dir is declared before path, so it is constructed first, and path's initializer can use
// dir.path; reordering the two members would read an unbuilt TempDir.
struct ReturnFile {
    TempDir dir;
    fs::path path;
    explicit ReturnFile(const std::string& text) : path(dir.path / "return.toml") {
        write_text(path, text);
    }
    std::string arg() const { return "--return=" + path.string(); }
};

TEST(PrintMode, StandardOutputGetsTheGoldenRun) {
    // An empty golden file would let an empty print run pass unnoticed.
    ASSERT_FALSE(golden_run().empty());
    const ReturnFile file(TYPED_RETURN);
    const KorvaProcess run = run_korva({file.arg(), "--print=-"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, golden_run());
}

TEST(PrintMode, DestinationsAreThoseOfThePrinterOption) {
    const ReturnFile file(TYPED_RETURN);
    const fs::path named = file.dir.path / "named.prn";
    // Two runs to the same named file must leave two copies of the run in it.
    EXPECT_EQ(run_korva({file.arg(), "--print=" + named.string()}).status, 0);
    EXPECT_EQ(run_korva({file.arg(), "--print=" + named.string()}).status, 0);
    EXPECT_EQ(read_file(named), golden_run() + golden_run()); // appended, as --printer does

    const fs::path printer = file.dir.path / "printer.prn";
    // A bare --print sends the run to the --printer destination and writes nothing to standard
    // output.
    const KorvaProcess plain = run_korva({"--printer=" + printer.string(), file.arg(), "--print"});
    EXPECT_EQ(plain.status, 0);
    EXPECT_EQ(plain.out, "");
    EXPECT_EQ(read_file(printer), golden_run());

    const fs::path piped = file.dir.path / "piped.prn";
    // A destination starting with | is a shell command that receives the run; here cat writes it
    // to piped.
    EXPECT_EQ(run_korva({file.arg(), "--print=|cat >'" + piped.string() + "'"}).status, 0);
    EXPECT_EQ(read_file(piped), golden_run());
}

TEST(PrintMode, PrinterNotReadyOrFailingIsAnError) {
    const ReturnFile file(TYPED_RETURN);
    // The parent directory does not exist, so the destination cannot be opened.
    const fs::path missing = file.dir.path / "no-such-dir" / "out.prn";
    const KorvaProcess not_ready = run_korva({file.arg(), "--print=" + missing.string()});
    EXPECT_EQ(not_ready.status, 1);
    EXPECT_EQ(not_ready.err, "korva: printer not responding, nothing printed\n");
    // Korva must not create the missing directory.
    EXPECT_FALSE(fs::exists(missing.parent_path()));

    // The command reads the whole run but exits 3, and that exit alone makes the run a failure.
    const KorvaProcess failed = run_korva({file.arg(), "--print=|cat >/dev/null; exit 3"});
    EXPECT_EQ(failed.status, 1);
    EXPECT_EQ(failed.err, "korva: printer not responding, the print run failed\n");
}

TEST(ScriptModes, MissingOrRefusedFileIsAnError) {
    TempDir dir;
    const fs::path none = dir.path / "none.toml";
    // Both script modes must treat a missing or refused file the same way.
    for (const char* mode : {"--print=-", "--summary"}) {
        const KorvaProcess missing = run_korva({"--return=" + none.string(), mode});
        EXPECT_EQ(missing.status, 2) << mode;
        EXPECT_EQ(missing.out, "") << mode;
        EXPECT_EQ(missing.err, "korva: " + none.string() + ": No such file or directory\n");
        // A missing return file is reported, never created.
        EXPECT_FALSE(fs::exists(none));

        const ReturnFile refused("[return]\nf1040_77 = \"1\"\n");
        const KorvaProcess bad = run_korva({refused.arg(), mode});
        EXPECT_EQ(bad.status, 2) << mode;
        EXPECT_EQ(bad.out, "") << mode;
        EXPECT_EQ(bad.err, refused.path.string() + ":2: f1040_77: unknown key\n");
    }
}

TEST(SummaryMode, WritesTheLinesAndNamesTheWarnings) {
    const ReturnFile file(TYPED_RETURN + "f1040_10 = \"12x\"\n");
    const KorvaProcess run = run_korva({file.arg(), "--summary"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, file.path.string() + ":14: f1040_10: not a valid number (kept as typed)\n");
    EXPECT_TRUE(run.out.starts_with("Total Income..............      30012\n")) << run.out;
    EXPECT_TRUE(run.out.ends_with("\nTaxable Dividend Income..          0\n")) << run.out;
    // The summary has exactly 31 lines, the first and last checked above.
    EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 31);
}

struct OptionCase {
    const char* name;
    std::vector<std::string> args;
    std::string problem;
};

// Each set of options must be refused with its reason; r.toml is never written in these tests.
const OptionCase option_cases[] = {
    {"print needs a return file", {"--print=-"}, "--print needs --return=FILE"},
    {"summary needs a return file", {"--summary"}, "--summary needs --return=FILE"},
    {"print needs a destination after the sign",
     {"--print=", "--return=r.toml"},
     "--print= needs a destination (- for standard output)"},
    {"batch reads standard input",
     {"--batch", "--return=r.toml"},
     "--batch reads its returns from standard input, not from --return"},
    {"columns need the batch", {"--columns=f1040_23"}, "--columns needs --batch"},
    {"columns need keys", {"--batch", "--columns="}, "--columns needs a list of keys"},
    {"one mode at a time",
     {"--summary", "--print=-", "--return=r.toml"},
     "--check, --print, --summary and --batch go one at a time"},
};

class ScriptOptions : public testing::TestWithParam<OptionCase> {};

TEST_P(ScriptOptions, AreRefusedWithTheReason) {
    const OptionCase& c = GetParam();
    const KorvaProcess run = run_korva(c.args);
    // Every refusal exits with 2, prints nothing on standard output, and adds the hint about korva
    // --help.
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "korva: " + c.problem + " (korva --help shows the options)\n");
}

// One test per row of option_cases.
INSTANTIATE_TEST_SUITE_P(Table, ScriptOptions, testing::ValuesIn(option_cases), CaseName());

} // namespace
