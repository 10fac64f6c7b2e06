// pad_for_print: the printed form of a field at each kind of width, and the write-back of the
// padded text into the field wherever the field's buffer holds it.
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
    const char* field_after;
};

// Every case uses a buffer of 20 bytes, which holds any of these results.
const PadCase pad_cases[] = {
    {"empty at 5: underscores, field stays empty", "", 5, "_____", ""},
    {"empty at 0: nothing", "", 0, "", ""},
    {"empty at 10: ten underscores", "", 10, "__________", ""},
    {"short text padded with blanks and kept so", "AB", 5, "AB   ", "AB   "},
    {"text as long as the width unchanged", "ABCDE", 5, "ABCDE", "ABCDE"},
    {"longer text printed whole", "ABCDEFG", 5, "ABCDEFG", "ABCDEFG"},
    {"width 10 right-justifies", "123", 10, "       123", "       123"},
    {"width 10 keeps an 11-character text", "12345678901", 10, "12345678901", "12345678901"},
    {"width 10 keeps an already justified amount", "     30000", 10, "     30000", "     30000"},
    {"width 1 mark", "X", 1, "X", "X"},
    {"width 0 keeps a mark as it is", "x", 0, "x", "x"},
    {"blanks already in the text count", "A  ", 5, "A    ", "A    "},
};

class PadForPrint : public testing::TestWithParam<PadCase> {};

TEST_P(PadForPrint, PrintsAndWritesBack) {
    const PadCase& c = GetParam();
    char field[20];
    std::snprintf(field, sizeof field, "%s", c.text);
    EXPECT_EQ(pad_for_print(field, c.width), c.printed);
    EXPECT_STREQ(field, c.field_after);
}

INSTANTIATE_TEST_SUITE_P(Cases, PadForPrint, testing::ValuesIn(pad_cases), CaseName());

// The write-back happens only when the padded text and its terminator fit the buffer; the
// printed result carries the blanks either way.
TEST(PadForPrintCapacity, WritesBackOnlyWhatTheBufferHolds) {
    char fits[6] = "AB"; // 5 characters and the terminator
    EXPECT_EQ(pad_for_print(fits, 5), "AB   ");
    EXPECT_STREQ(fits, "AB   ");

    char one_short[5] = "AB"; // 4 characters at most: "AB   " does not fit
    EXPECT_EQ(pad_for_print(one_short, 5), "AB   ");
    EXPECT_STREQ(one_short, "AB");

    // The kind of other income: at most 9 characters in a buffer of 10, printed at width 10.
    char income_type[10] = "ROYALTIES";
    EXPECT_EQ(pad_for_print(income_type, 10), " ROYALTIES");
    EXPECT_STREQ(income_type, "ROYALTIES");
    char short_type[10] = "PRIZE";
    EXPECT_EQ(pad_for_print(short_type, 10), "     PRIZE");
    EXPECT_STREQ(short_type, "PRIZE");
}

// A field printed a second time at a smaller width comes out at the first, larger width.
TEST(PadForPrintCapacity, SecondPrintKeepsTheFirstWidth) {
    char name[20] = "ANN";
    EXPECT_EQ(pad_for_print(name, 18), "ANN               ");
    EXPECT_EQ(pad_for_print(name, 15), "ANN               ");
    EXPECT_EQ(pad_for_print(name, 17), "ANN               ");
}

} // namespace
