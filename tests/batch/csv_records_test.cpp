// Reading CSV records: a table of inputs against the records they give (each with its line, its
// fields or why it is refused), every input read whole, in blocks of a few bytes and byte by
// byte, which must all give the same records.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "batch/csv_records.h"
#include "tests/support/case_name.h"

namespace {

// Every record as "LINE: field|field" or "LINE! problem"; the first record's number of fields
// is then expected of every record, as the batch does with its header.
std::vector<std::string> read_records(const std::string& input, std::size_t block) {
    // The reader is fed the input in pieces of block bytes, and records are drained after each
    // piece and again after end(). A record is therefore collected as soon as the reader hands it
    // out, so any block size must give the same list.
    CsvRecords records;
    std::vector<std::string> found;
    // One record is filled anew by each call to next, so its line, problem and fields are turned
    // into text before the following call.
    CsvRecord record{};
    auto drain = [&] {
        while (records.next(record)) {
            std::string text = std::to_string(record.line);
            // A refused record carries only its line number and the reason, never fields, so the
            // table can tell which line was refused.
            if (!record.problem.empty()) {
                text += "! " + std::string(record.problem);
            } else {
                text += ":";
                for (std::size_t i = 0; i < record.fields.size(); ++i)
                    text += (i == 0 ? " " : "|") + std::string(record.fields[i]);
            }
            // found is empty only while the first record is handled, so expect_fields is called
            // exactly once, after that record has already been read.
            if (found.empty())
                records.expect_fields(record.fields.size());
            found.push_back(text);
        }
    };
    // Example: with block 7, "a,b\n1,2\n3,4\n" (12 bytes) is fed as "a,b\n1,2" and then "\n3,4\n",
    // because substr clamps the last piece to the bytes left. An empty input feeds nothing and
    // relies on end() alone.
    for (std::size_t at = 0; at < input.size(); at += block) {
        records.feed(std::string_view(input).substr(at, block));
        drain();
    }
    // end() is what gives out a last line without a line end, or reports a quote still open when
    // the input stops; the final drain collects those records.
    records.end();
    drain();
    return found;
}

// One table row: its test name, the input bytes and the records read_records must return for it.
struct RecordCase {
    const char* name;
    std::string input;
    std::vector<std::string> records;
};

// Returns count copies of line back to back.
std::string lines_of(const std::string& line, int count) {
    std::string text;
    for (int i = 0; i < count; ++i)
        text += line;
    return text;
}

// 70000 bytes on one line, more than the 65536 the expected messages name.
const std::string LONG_LINE(70000, 'x');

const RecordCase record_cases[] = {
    {"plain rows", "a,b\n1,2\n3,4\n", {"1: a|b", "2: 1|2", "3: 3|4"}},
    {"no line end at the end", "a,b\n1,2", {"1: a|b", "2: 1|2"}},
    {"CRLF line ends", "a,b\r\n1,2\r\n3,4\r\n", {"1: a|b", "2: 1|2", "3: 3|4"}},
    {"quoted commas and quotes",
     "a,b\n\"Doe, Jane\",\"say \"\"hi\"\"\"\n",
     {"1: a|b", "2: Doe, Jane|say \"hi\""}},
    {"a quoted line break keeps the lines counted",
     "a,b\n\"one\ntwo\",z\n3,4\n",
     {"1: a|b", "2: one\ntwo|z", "4: 3|4"}},
    {"a quoted CRLF is part of the field",
     "a,b\r\n\"one\r\ntwo\",z\r\n",
     {"1: a|b", "2: one\r\ntwo|z"}},
    {"empty lines are no rows", "\na,b\n\n1,2\r\n\r\n3,4\n\n", {"2: a|b", "4: 1|2", "6: 3|4"}},
    {"a byte-order mark is dropped",
     "\xEF\xBB\xBF"
     "a,b\n1,2\n",
     {"1: a|b", "2: 1|2"}},
    {"blanks belong to the field", "a,b\n 1 , x \n", {"1: a|b", "2:  1 | x "}},
    {"empty fields", "a,b\n,\n\"\",x\n", {"1: a|b", "2: |", "3: |x"}},
    {"a carriage return inside a line is a character", "a,b\nx\ry,1\n", {"1: a|b", "2: x\ry|1"}},
    {"a quote inside an unquoted field",
     "a,b\nS\"M,1\n3,4\n",
     {"1: a|b", "2! a quote out of place", "3: 3|4"}},
    {"text after a closing quote",
     "a,b\n\"x\"y,1\n3,4\n",
     {"1: a|b", "2! a quote out of place", "3: 3|4"}},
    {"an unbalanced quote costs one row",
     "a,b\n\"open,1\n3,4\n5,6\n",
     {"1: a|b", "2! a quoted field is not closed", "3: 3|4", "4: 5|6"}},
    {"an unbalanced quote that a later quote ends badly",
     "a,b\n\"open,1\n3,4\n\"x, y\",6\n7,8\n",
     {"1: a|b", "2! a quoted field is not closed", "3: 3|4", "4: x, y|6", "5: 7|8"}},
    {"an unbalanced quote that a later quote ends as CSV with other fields",
     "a,b\n\"open,1\n3,4,x\",5,6\n7,8\n",
     {"1: a|b", "2! a quoted field is not closed", "3! a quote out of place", "4: 7|8"}},
    {"the input ends inside a quote",
     "a,b\n1,2\n\"open,3\n4,5",
     {"1: a|b", "2: 1|2", "3! a quoted field is not closed", "4: 4|5"}},
    {"a line longer than the limit",
     "a,b\n" + LONG_LINE + "\n1,2\n",
     {"1: a|b", "2! the line is longer than 65536 bytes", "3: 1|2"}},
    {"a line longer than the limit at the end",
     "a,b\n1,2\n" + LONG_LINE,
     {"1: a|b", "2: 1|2", "3! the line is longer than 65536 bytes"}},
    {"a quote open past the limit", "a,b\n\"open\n" + lines_of("x,y\n", 20000) + "1,2\n",
     [] {
         std::vector<std::string> r{"1: a|b", "2! a quoted field is not closed"};
         for (int i = 0; i < 20000; ++i)
             r.push_back(std::to_string(3 + i) + ": x|y");
         r.push_back("20003: 1|2");
         return r;
     }()},
};

class Records : public testing::TestWithParam<RecordCase> {};

TEST_P(Records, AreFoundAndSplitWhateverTheBlocks) {
    const RecordCase& c = GetParam();
    // A block one byte longer than the input feeds it whole in a single piece.
    EXPECT_EQ(read_records(c.input, c.input.size() + 1), c.records);
    EXPECT_EQ(read_records(c.input, 7), c.records);
    // The largest case, the open quote past the limit, is 80014 bytes, so every row of the table
    // is currently also read byte by byte.
    if (c.input.size() < 200000) {
        EXPECT_EQ(read_records(c.input, 1), c.records);
    }
}

// One test per row of record_cases.
INSTANTIATE_TEST_SUITE_P(Table, Records, testing::ValuesIn(record_cases), CaseName());

// scan_quotes is run over a single line from the start of a field, and open is whether it ends
// inside a quoted field. In "x,\"a\"\"b" the doubled quote is a quote character, so the field
// stays open until a closing quote is added. In "S\"M,1" the quote sits in an unquoted field and
// opens nothing. Three quotes open a field, add one quote character and leave the field open.
TEST(QuoteState, FollowsQuotedFieldsOnly) {
    struct Row {
        const char* line;
        bool open;
    };
    const Row rows[] = {
        {"a,b,c", false},        {"\"a,b", true},   {"\"a\",b", false}, {"x,\"a\"\"b", true},
        {"x,\"a\"\"b\"", false}, {"S\"M,1", false}, {"x,\"", true},     {"\"a\"b,\"", true},
        {"\"\"", false},         {"\"\"\"", true},
    };
    for (const Row& r : rows) {
        const std::string line = r.line;
        const QuoteState state =
            scan_quotes(line.data(), line.data() + line.size(), QuoteState::field_start);
        EXPECT_EQ(state == QuoteState::quoted, r.open) << line;
    }
}

} // namespace
