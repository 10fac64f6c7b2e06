// The batch as a script meets it: the real binary without a terminal, CSV on standard input,
// a table of cases against the whole output, the messages and the exit status.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/batch/korva_process.h"
#include "tests/support/case_name.h"

namespace {

// One case for the table: the CSV fed to standard input, and the exact standard output, standard
// error and exit status expected; name becomes the test's name.
struct BatchCase {
    const char* name;
    std::string input;
    std::string out; // with --columns=first_name,f1040_7,f1040_23
    std::string err;
    int status;
};

// The output header for the chosen columns: id first, then the columns in the order given, then
// warning and error, whatever the input's header holds.
const std::string HEAD = "id,first_name,f1040_7,f1040_23,warning,error\n";
// One message that appears both in the refused row's error column and on standard error, for the
// quoted line break in a name.
const std::string NOT_SHOWN_LF = "first_name: the character U+000A is not one the screen shows";

// Status 0 means every row was computed, even with warnings; 1 means some rows were refused; 2
// means the header was refused and nothing is written. The "stdin:N" number is the line where the
// row starts (5 for the row after "b\n2"), while the default id counts rows and skips blank lines.
const BatchCase batch_cases[] = {
    {"a header alone gives the output header alone", "first_name,f1040_7\n", HEAD, "", 0},
    {"an empty input gives the output header", "", HEAD, "", 0},
    {"an unknown key refuses the input at the start", "first_name,f1040_77,f1040_7\nA,1,2\n", "",
     "stdin:1: f1040_77: unknown key\n", 2},
    {"a key named twice refuses the input", "f1040_7,f1040_7\n1,2\n", "",
     "stdin:1: f1040_7: named twice\n", 2},
    {"a bad amount refuses its row only",
     "id,first_name,f1040_7\nr1,ANN,100\nr2,BOB,12x\nr3,CY,300\n",
     HEAD + "r1,ANN,100,100,,\nr2,,,,,f1040_7: not a valid number\nr3,CY,300,300,,\n",
     "stdin:3: f1040_7: not a valid number\n", 1},
    {"every refused value of a row is named",
     "f1040_7,f1040_8a,first_name\n1e3,$5,ABCDEFGHIJKLMNOPQRSTUVWXYZ\n",
     HEAD + "1,,,,,\"first_name: 26 characters, the field holds 19; f1040_7: not a valid "
            "number; f1040_8a: not a valid number\"\n",
     "stdin:2: first_name: 26 characters, the field holds 19\n"
     "stdin:2: f1040_7: not a valid number\nstdin:2: f1040_8a: not a valid number\n",
     1},
    {"quoted commas and line breaks",
     "id,first_name,f1040_7\n\"a,1\",\"Doe, Jane\",100\n\"b\n2\",Ann,200\nc,\"Line\nBreak\","
     "300\nd,Bo,400\n",
     HEAD + "\"a,1\",\"Doe, Jane\",100,100,,\n\"b\n2\",Ann,200,200,,\nc,,,,," + NOT_SHOWN_LF +
         "\nd,Bo,400,400,,\n",
     "stdin:5: " + NOT_SHOWN_LF + "\n", 1},
    {"CRLF line ends", "first_name,f1040_7\r\nANN,100\r\n\r\nBO,200\r\n",
     HEAD + "1,ANN,100,100,,\n2,BO,200,200,,\n", "", 0},
    {"UTF-8 names in the code page, and one outside it",
     "first_name,f1040_7\nZoë,100\nJosé,200\n中,300\n",
     HEAD + "1,Zoë,100,100,,\n2,José,200,200,,\n3,,,,,first_name: the character U+4E2D is not "
            "one the screen shows\n",
     "stdin:4: first_name: the character U+4E2D is not one the screen shows\n", 1},
    {"bytes that are not UTF-8", "first_name,f1040_7\nZo\xEB,100\n",
     HEAD + "1,,,,,first_name: not valid UTF-8\n", "stdin:2: first_name: not valid UTF-8\n", 1},
    {"more fields than the header", "first_name,f1040_7\nANN,100,7\nBO,200\n",
     HEAD + "1,,,,,\"3 fields, the header has 2\"\n2,BO,200,200,,\n",
     "stdin:2: 3 fields, the header has 2\n", 1},
    {"an unbalanced quote costs its row only", "first_name,f1040_7\n\"ANN,100\nBO,200\nCY,300\n",
     HEAD + "1,,,,,a quoted field is not closed\n2,BO,200,200,,\n3,CY,300,300,,\n",
     "stdin:2: a quoted field is not closed\n", 1},
    {"a quote in the middle of a field", "first_name,f1040_7\nA\"NN,100\nBO,200\n",
     HEAD + "1,,,,,a quote out of place\n2,BO,200,200,,\n", "stdin:2: a quote out of place\n", 1},
    {"a check that only warns computes the row",
     "status_single,status_joint,first_name,f1040_7\nX,X,ANN,100\n",
     HEAD + "1,ANN,100,100,status_single: two filing statuses marked; status_joint: two filing "
            "statuses marked,\n",
     "", 0},
    {"amounts take their normal form", "first_name,f1040_7,f1040_10\nANN, 99.5,-0.4\n",
     HEAD + "1,ANN,100,100,,\n", "", 0},
    {"the id is copied as it is, quotes and all", "id,f1040_7\n\"say \"\"x\"\"\",5\n",
     HEAD + "\"say \"\"x\"\"\",,5,5,,\n", "", 0},
};

class BatchCases : public testing::TestWithParam<BatchCase> {};

TEST_P(BatchCases, GiveTheirOutputMessagesAndStatus) {
    const BatchCase& c = GetParam();
    // Every case uses the same three columns, so each expected output is compared whole against
    // HEAD and its rows.
    const KorvaProcess run =
        run_korva({"--batch", "--columns=first_name,f1040_7,f1040_23"}, c.input);
    EXPECT_EQ(run.out, c.out);
    EXPECT_EQ(run.err, c.err);
    EXPECT_EQ(run.status, c.status);
}

// CaseName() is the name generator, so each instance is named from its case.
INSTANTIATE_TEST_SUITE_P(Table, BatchCases, testing::ValuesIn(batch_cases), CaseName());

// The same returns with CRLF line ends give the same output byte for byte.
TEST(BatchLineEnds, CrlfGivesTheSameOutputAsLf) {
    // Two rows with a quoted comma in a name, a name outside ASCII and empty fields.
    const std::string lf = "id,first_name,status_joint,f1040_6a,f1040_6b,f1040_7,scha_5\n"
                           "1,\"Doe, Jane\",X,X,X,52000,3000\n2,Åsa,,X,,18000,\n";
    std::string crlf;
    // Every line end becomes CRLF; no field here holds a quoted line break.
    for (const char c : lf)
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    const KorvaProcess a = run_korva({"--batch"}, lf);
    const KorvaProcess b = run_korva({"--batch"}, crlf);
    EXPECT_EQ(a.status, 0);
    EXPECT_EQ(a.out, b.out);
    // The output has LF line ends whatever the input used.
    EXPECT_EQ(a.out.find('\r'), std::string::npos);
}

TEST(BatchColumns, UnknownColumnIsRefusedAndHelpListsThem) {
    // The input itself is valid; the unknown column alone refuses the run with status 2 and writes
    // nothing to standard output.
    const KorvaProcess unknown = run_korva({"--batch", "--columns=f1040_23,nope"}, "f1040_7\n1\n");
    EXPECT_EQ(unknown.status, 2);
    EXPECT_EQ(unknown.out, "");
    EXPECT_EQ(unknown.err,
              "korva: --columns: unknown column nope (korva --batch --columns=help lists them)\n");
    // With no input, --columns=help lists the columns and exits with status 0; each key is
    // followed by its description on the same line.
    const KorvaProcess help = run_korva({"--batch", "--columns=help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("\n  f1040_37" + std::string(18, ' ') +
                            "Form 1040 line 37: Taxable income\n"),
              std::string::npos);
    EXPECT_NE(help.out.find("\n  first_name" + std::string(16, ' ') +
                            "Form 1040: Your first name and initial\n"),
              std::string::npos);
}

// Rows far beyond any block of input or output, each one computed: memory and order hold.
TEST(BatchStreams, ManyRowsComeOutOneForOneInOrder) {
    std::string input = "id,f1040_7\n";
    constexpr int ROWS = 60000;
    for (int i = 1; i <= ROWS; ++i)
        input += "r" + std::to_string(i) + "," + std::to_string(i) + "\n";
    const KorvaProcess run = run_korva({"--batch", "--columns=f1040_23"}, input);
    ASSERT_EQ(run.status, 0);
    std::string expected = "id,f1040_23,warning,error\n";
    for (int i = 1; i <= ROWS; ++i)
        expected += "r" + std::to_string(i) + "," + std::to_string(i) + ",,\n";
    EXPECT_EQ(run.out, expected);
}

} // namespace
