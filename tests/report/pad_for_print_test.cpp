// pad_for_print: the printed form of a field at each kind of width, the field left as it was,
// and the padded text that stands in for the field when it is printed again in the same run.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <string>

#include "report/printer.h"
#include "tests/support/case_name.h"

namespace {

struct PadCase {
    const char* name;
    const char* text;
    int width;
    const char* printed;
};

// Every case uses a buffer of 20 bytes, which would hold any of these results.
const PadCase pad_cases[] = {
    {"empty at 5: underscores", "", 5, "_____"},
    {"empty at 0: nothing", "", 0, ""},
    {"empty at 10: ten underscores", "", 10, "__________"},
    {"short text padded with blanks", "AB", 5, "AB   "},
    {"text as long as the width unchanged", "ABCDE", 5, "ABCDE"},
    {"longer text printed whole", "ABCDEFG", 5, "ABCDEFG"},
    {"width 10 right-justifies", "123", 10, "       123"},
    {"width 10 keeps an 11-character text", "12345678901", 10, "12345678901"},
    {"width 10 keeps an already justified amount", "     30000", 10, "     30000"},
    {"width 1 mark", "X", 1, "X"},
    {"width 0 keeps a mark as it is", "x", 0, "x"},
    {"blanks already in the text count", "A  ", 5, "A    "},
};

class PadForPrint : public testing::TestWithParam<PadCase> {
  protected:
    void SetUp() override { forget_padded_fields(); }
};

TEST_P(PadForPrint, PrintsAndLeavesTheFieldAlone) {
    const PadCase& c = GetParam();
    char field[20];
    std::snprintf(field, sizeof field, "%s", c.text);
    EXPECT_EQ(pad_for_print(field, c.width), c.printed);
    EXPECT_STREQ(field, c.text);
}

INSTANTIATE_TEST_SUITE_P(Cases, PadForPrint, testing::ValuesIn(pad_cases), CaseName());

class PadForPrintAgain : public testing::Test {
  protected:
    void SetUp() override { forget_padded_fields(); }
};

// A field printed a second time at a smaller width comes out at the first, larger width; the
// field itself keeps its text.
TEST_F(PadForPrintAgain, SecondPrintKeepsTheFirstWidth) {
    char name[20] = "ANN";
    EXPECT_EQ(pad_for_print(name, 18), "ANN               ");
    EXPECT_EQ(pad_for_print(name, 15), "ANN               ");
    EXPECT_EQ(pad_for_print(name, 17), "ANN               ");
    EXPECT_STREQ(name, "ANN");
}

// An amount right-justified once is printed as that text again: at width 12 it is the
// justified text with blanks after it.
TEST_F(PadForPrintAgain, JustifiedAmountStaysJustified) {
    char amount[11] = "250";
    EXPECT_EQ(pad_for_print(amount, 10), "       250");
    EXPECT_EQ(pad_for_print(amount, 12), "       250  ");
    EXPECT_STREQ(amount, "250");
}

// The padded text stands in only when it and its terminator fit the field's buffer; the printed
// result carries the blanks either way.
TEST_F(PadForPrintAgain, OnlyWhatTheBufferWouldHoldStandsIn) {
    char fits[6] = "AB"; // 5 characters and the terminator
    EXPECT_EQ(pad_for_print(fits, 5), "AB   ");
    EXPECT_EQ(pad_for_print(fits, 3), "AB   ");

    char one_short[5] = "AB"; // 4 characters at most: "AB   " does not fit
    EXPECT_EQ(pad_for_print(one_short, 5), "AB   ");
    EXPECT_EQ(pad_for_print(one_short, 3), "AB ");

    // The kind of other income: at most 9 characters in a buffer of 10, printed at width 10.
    char income_type[10] = "ROYALTIES";
    EXPECT_EQ(pad_for_print(income_type, 10), " ROYALTIES");
    EXPECT_EQ(pad_for_print(income_type, 0), "ROYALTIES");
    char short_type[10] = "PRIZE";
    EXPECT_EQ(pad_for_print(short_type, 10), "     PRIZE");
    EXPECT_EQ(pad_for_print(short_type, 0), "PRIZE");
}

// A new print run starts from the fields' own texts.
TEST_F(PadForPrintAgain, NewRunForgetsTheWidths) {
    char name[20] = "ANN";
    EXPECT_EQ(pad_for_print(name, 18), "ANN               ");
    forget_padded_fields();
    EXPECT_EQ(pad_for_print(name, 15), "ANN            ");
}

} // namespace
