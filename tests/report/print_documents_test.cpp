// The printed documents as the printer receives them: their lengths and order, which schedules
// a run includes, the widths of fields (the blanks that the Form 1040 copy leaves in the name
// fields), and fields too long for their widths. Computed values are set directly here; the
// golden files cover the documents of computed returns.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/tax_return.h"
#include "print_run.h"
#include "tests/support/returns.h"

namespace {

const std::string schedule_a_first =
    "   SCHEDULE A                ITEMIZED DEDUCTIONS                1991 * 07";
const std::string schedule_b_first =
    "   SCHEDULE B          INTEREST AND DIVIDEND INCOME              1991 * 08";
const std::string report_first = "                          1991 1040 DIAGNOSTICS REPORT";

class PrintedDocuments : public testing::Test {
  protected:
    void SetUp() override { clear_return(); }

    std::vector<std::string> lines() { return split_lines(print_run_bytes()); }
};

// Line n (1-based) of a run.
const std::string& line(const std::vector<std::string>& lines, size_t n) {
    return lines.at(n - 1);
}

TEST_F(PrintedDocuments, EmptyReturnIsTheCopyAndTheReport) {
    const std::string bytes = print_run_bytes();
    ASSERT_FALSE(bytes.empty());
    EXPECT_EQ(bytes.back(), '\n');
    EXPECT_EQ(bytes.find('\r'), std::string::npos);
    EXPECT_EQ(bytes.find('\f'), std::string::npos);
    EXPECT_EQ(bytes.find('\x1b'), std::string::npos);
    const std::vector<std::string> l = split_lines(bytes);
    ASSERT_EQ(l.size(), 132u + 62u);
    EXPECT_EQ(line(l, 3), "First Name & Initial " + std::string(18, '_') + "Last " +
                              std::string(17, '_') + "SS# " + std::string(11, '_'));
    EXPECT_EQ(line(l, 133), report_first);
    EXPECT_EQ(line(l, 136),
              "             For:  " + std::string(17, '_') + " " + std::string(17, '_'));
    for (size_t n = 133 + 14; n <= l.size(); ++n)
        EXPECT_EQ(line(l, n), "") << "filler line " << n;
}

// Which schedules a run includes, and where each starts: right after the document before it.
TEST_F(PrintedDocuments, SchedulesWhenTheReturnNeedsThem) {
    struct Case {
        const char* name;
        float itemized, standard, interest, dividends;
        bool a, b;
    } cases[] = {
        {"itemized equal to standard", 5000, 5000, 0, 0, false, false},
        {"itemized above standard", 5001, 5000, 0, 0, true, false},
        {"interest and dividends 399", 0, 3400, 399, 399, false, false},
        {"interest 400", 0, 3400, 400, 0, false, true},
        {"dividends 400", 0, 3400, 0, 400, false, true},
        {"both schedules", 9000, 3400, 0, 1000, true, true},
    };
    for (const Case& c : cases) {
        clear_return();
        computed.itemized_total = c.itemized;
        computed.standard_deduction = c.standard;
        computed.schb_interest = c.interest;
        computed.schb_dividends = c.dividends;
        const std::vector<std::string> l = lines();
        const size_t a_lines = c.a ? 66 : 0, b_lines = c.b ? 66 : 0;
        ASSERT_EQ(l.size(), 132 + a_lines + b_lines + 62) << c.name;
        if (c.a) {
            EXPECT_EQ(line(l, 133), schedule_a_first) << c.name;
        }
        if (c.b) {
            EXPECT_EQ(line(l, 133 + a_lines), schedule_b_first) << c.name;
        }
        EXPECT_EQ(line(l, 133 + a_lines + b_lines), report_first) << c.name;
    }
}

// The copy prints the names at 18 and 17; the schedules print them at 15, but within the run
// they keep the copy's widths, while the record keeps the names as typed. An empty name prints
// as 15 underscores there.
TEST_F(PrintedDocuments, NameWidthsAfterTheCopy) {
    set_field(tax_return.first_name, "ANN B");
    set_field(tax_return.last_name, "SMITH");
    set_field(tax_return.ssn, "123-45-6789");
    computed.itemized_total = 9000;
    computed.standard_deduction = 3400;
    computed.schb_interest = 500;
    const std::vector<std::string> l = lines();
    ASSERT_EQ(l.size(), 132u + 66 + 66 + 62);
    EXPECT_STREQ(tax_return.first_name, "ANN B");
    EXPECT_STREQ(tax_return.last_name, "SMITH");
    const std::string first18 = "ANN B" + std::string(13, ' ');
    const std::string last17 = "SMITH" + std::string(12, ' ');
    EXPECT_EQ(line(l, 3), "First Name & Initial " + first18 + "Last " + last17 + "SS# 123-45-6789");
    EXPECT_EQ(line(l, 132 + 4), "   Name(s) as on 1040 " + first18 + last17 + "SSN 123-45-6789");
    EXPECT_EQ(line(l, 198 + 4), "   Name as on 1040 " + first18 + last17 + "    SSN 123-45-6789");
    EXPECT_EQ(line(l, 264 + 4), "             For:  " + first18 + " " + last17);

    clear_return();
    computed.itemized_total = 9000;
    computed.standard_deduction = 3400;
    const std::vector<std::string> empty = lines();
    EXPECT_EQ(line(empty, 132 + 4),
              "   Name(s) as on 1040 " + std::string(30, '_') + "SSN " + std::string(11, '_'));
}

// A text longer than its printed width is printed whole and pushes the rest of the line.
TEST_F(PrintedDocuments, LongTextsPushTheLine) {
    set_field(tax_return.first_name, "ABCDEFGHIJKLMNOPQRS"); // 19, one more than printed
    set_field(tax_return.last_name, "DOE");
    set_field(tax_return.f1040_22_type, "ROYALTIES");
    set_field(tax_return.f1040_22, "       250");
    set_field(tax_return.withheld_1099, "X");
    const std::vector<std::string> l = lines();
    EXPECT_EQ(line(l, 3), "First Name & Initial ABCDEFGHIJKLMNOPQRSLast DOE" +
                              std::string(14, ' ') + "SS# " + std::string(11, '_'));
    EXPECT_EQ(line(l, 47), "22  Other income or loss(type  ROYALTIES ) amount............... 22. "
                           "       250");
    EXPECT_STREQ(tax_return.f1040_22_type, "ROYALTIES") << "a 9-character field keeps its text";
    EXPECT_EQ(line(l, 103), "    (If any from F1099, check here [X]");
}

TEST_F(PrintedDocuments, EmptyMarksAndCountsOfTheCopy) {
    set_field(tax_return.boxes_6ab, "2");
    set_field(tax_return.f1040_6e, "10");
    const std::vector<std::string> l = lines();
    EXPECT_EQ(line(l, 18),
              "  b [_] Spouse                                           checked 6a,6b >2");
    EXPECT_EQ(line(l, 28), "  e  Total number of exemptions claimed        Add numbers on lines "
                           "above  [10]");
    EXPECT_EQ(line(l, 103), "    (If any from F1099, check here []");
    EXPECT_EQ(line(l, 79), "  (If any is from F 8814, enter that amount here __________)");
}

// Schedule B payer rows: a 38-character name at width 50, and an empty row.
TEST_F(PrintedDocuments, PayerRowsOfScheduleB) {
    const std::string payer(38, 'P');
    set_field(tax_return.schb_int_payer[0], payer.c_str());
    set_field(tax_return.schb_int_amount[0], "       500");
    computed.schb_interest = 500;
    const std::vector<std::string> l = lines();
    ASSERT_EQ(l.size(), 132u + 66 + 62);
    EXPECT_EQ(line(l, 132 + 10), "      " + payer + std::string(12, ' ') + "      " + "       500");
    EXPECT_EQ(line(l, 132 + 11), "      " + std::string(50, '_') + "    1." + std::string(10, '_'));
}

} // namespace
