// The batch agrees with the program: for generated returns, every value of the batch's output
// is the one the summary (--summary, the F1 summary as text) shows and the one printed (--print=-,
// the F5 print run) for the same return saved as a return file; and the batch fills and computes
// the return exactly as the return file's loader does, although it computes a second time only
// when the first changed lines 8a or 9.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "batch/input_columns.h"
#include "batch/return_row.h"
#include "check/field_text.h"
#include "data/field_catalogue.h"
#include "data/tax_return.h"
#include "report/summary.h"
#include "returnfile/return_format.h"
#include "tests/batch/generated_files.h"
#include "tests/batch/korva_process.h"
#include "tests/support/generated_returns.h"

namespace {

constexpr uint64_t SEED = 11;
constexpr int RETURNS = 300;

std::vector<std::string> split(const std::string& text, char at) {
    std::vector<std::string> parts;
    std::size_t begin = 0;
    for (std::size_t end; (end = text.find(at, begin)) != std::string::npos; begin = end + 1)
        parts.push_back(text.substr(begin, end - begin));
    parts.push_back(text.substr(begin));
    return parts;
}

std::string trimmed(std::string_view text) {
    while (text.starts_with(' '))
        text.remove_prefix(1);
    while (text.ends_with(' '))
        text.remove_suffix(1);
    return std::string(text);
}

// The batch's output rows by id, each a map from column to value. The default columns hold
// numbers, marks and the checks' words, never a comma.
std::map<std::string, std::map<std::string, std::string>> batch_rows(const std::string& output) {
    std::vector<std::string> lines = split(output, '\n');
    const std::vector<std::string> header = split(lines.front(), ',');
    std::map<std::string, std::map<std::string, std::string>> rows;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        if (lines[i].empty())
            continue;
        const std::vector<std::string> values = split(lines[i], ',');
        EXPECT_EQ(values.size(), header.size()) << lines[i];
        for (std::size_t c = 0; c < header.size() && c < values.size(); ++c)
            rows[values[0]][header[c]] = values[c];
    }
    return rows;
}

// Where the print run shows a computed line: the text just before its value, and whether the
// page is always printed (the Form 1040 copy) or only when the return needs it (the schedules).
struct PrintedAt {
    const char* key;
    const char* before;
    bool always;
};

const PrintedAt printed_at[] = {
    {"boxes_6ab", "checked 6a,6b >", true},
    {"f1040_6e", "Add numbers on lines above  [", true},
    {"f1040_21b", "b Taxable amount.  21b. ", true},
    {"f1040_23", "Your total income.......... 23. ", true},
    {"f1040_25", "(wksht p21) 25. ", true},
    {"f1040_26", "(wksht p22)26. ", true},
    {"f1040_30", "Total adjustments................. 30. ", true},
    {"f1040_31", "Adjusted gross income........ 31. ", true},
    {"f1040_33a", "enter total here.... 33a ", true},
    {"f1040_34", "or itemized deductions... 34. ", true},
    {"box_itemize", "attach SchA and check here ", true},
    {"f1040_35", "Subtract line 34 from line 32............................... 35. ", true},
    {"f1040_36", "by number exemptions line 6e................ 36. ", true},
    {"f1040_37", "Taxable Income.................. 37. ", true},
    {"box_tax_table", "38  Tax. From [", true},
    {"box_rate_schedule", "]Tax Table [", true},
    {"box_schd", "]Tax Rate Sch [", true},
    {"f1040_38", "]8615...... 38. ", true},
    {"box_4970", "Check if a[", true},
    {"box_4972", "]F4970 b[", true},
    {"f1040_39", "]F4972.............. 39. ", true},
    {"f1040_40", "Add lines 38 and 39......................................... 40. ", true},
    {"f1040_44", "Other credits. Check if from:................. 44.", true},
    {"box_3800", "  (  [", true},
    {"box_8396", "]F3800 [", true},
    {"box_8801", "]F8396 [", true},
    {"box_other_credit", "]F8801 [", true},
    {"f1040_45", "Add lines 41 through 44..................................... 45. ", true},
    {"f1040_46", "from line 40, or 0......................... 46. ", true},
    {"box_4255", "Recapture taxes. From: a[", true},
    {"box_8611", "]F4255 b[", true},
    {"box_8828", "]F8611 c [", true},
    {"f1040_49", "]F8828....... 49. ", true},
    {"f1040_53", "This is your Total Tax............. 53. ", true},
    {"f1040_60", "Total Payments..................... 60. ", true},
    {"f1040_62", "to be REFUNDED TO YOU..................... 62. ", true},
    {"f1040_64", "AMOUNT YOU OWE............. 64. ", true},
    {"scha_1", "Medical and dental expenses ............. 1.", false},
    {"scha_3", "7.5% (.075) of line 2.................... 3.", false},
    {"scha_4", "(Or zero).................. 4.", false},
    {"scha_8", "Enter the total................... 8.", false},
    {"scha_12", "Add lines 9a thru 11...................................12.", false},
    {"scha_16", "Add lines 13 thru 15...................................16.", false},
    {"scha_17", "(Attach 4684)................17.", false},
    {"scha_18", "(Attach 3903 or 3903F).................18.", false},
    {"scha_21", "Add 19 and 20........................... 21.", false},
    {"scha_23", "2% (.02) of line 22..................... 23.", false},
    {"scha_24", "(or zero)........................ 24.", false},
    {"scha_25", "        25.", false},
    {"scha_26", "married filing separately.     26.", false},
    {"schb_2", "Add the amounts on line 1..........................   2.", false},
    {"schb_4", "To Form 1040, line 8a..........   4.", false},
    {"schb_6", "Add the amounts on line 5..........................   6.", false},
    {"schb_9", "Add amounts on lines 7 and 8.......................   9.", false},
    {"schb_10", "To 1040, line 9................  10.", false},
};

// The printed value after the text before it: blanks skipped, up to a blank, a bracket or the
// line end; underscores stand for an empty field.
bool printed_value(const std::string& print, const PrintedAt& at, std::string& value) {
    const std::size_t found = print.find(at.before);
    if (found == std::string::npos)
        return false;
    EXPECT_EQ(print.find(at.before, found + 1), std::string::npos) << at.key << " printed twice";
    std::size_t p = found + std::strlen(at.before);
    while (print[p] == ' ')
        ++p;
    const std::size_t end = print.find_first_of(" ]\n", p);
    value = print.substr(p, end - p);
    if (value.find_first_not_of('_') == std::string::npos)
        value.clear();
    return true;
}

TEST(BatchAgreement, OutputIsWhatTheSummaryShowsAndThePrintRunPrints) {
    const KorvaProcess batch = run_korva({"--batch"}, generated_csv(SEED, 0, RETURNS, true));
    ASSERT_EQ(batch.status, 0) << batch.err;
    auto rows = batch_rows(batch.out);
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(RETURNS));

    TempDir dir;
    std::vector<std::string> values;
    int schedules_seen = 0;
    for (int i = 0; i < RETURNS; ++i) {
        std::map<std::string, std::string>& row = rows[std::to_string(i + 1)];
        ASSERT_EQ(row["error"], "") << "row " << i + 1;
        generated_row(SEED, static_cast<uint64_t>(i), values);
        const auto file = dir.path / ("return" + std::to_string(i) + ".toml");
        write_text(file, generated_return_file(values));

        const KorvaProcess summary = run_korva({"--return=" + file.string(), "--summary"});
        ASSERT_EQ(summary.status, 0) << summary.err;
        for (const SummaryColumn& column : summary_columns) {
            for (const SummaryLine& line : column.lines) {
                const Field* field = field_by_text(line.value);
                ASSERT_NE(field, nullptr) << line.label;
                const std::string start = std::string(line.label) + " ";
                const std::size_t at = summary.out.find("\n" + start);
                const std::size_t begin =
                    summary.out.starts_with(start) ? start.size() : at + 1 + start.size();
                ASSERT_TRUE(summary.out.starts_with(start) || at != std::string::npos)
                    << line.label;
                const std::string shown =
                    summary.out.substr(begin, summary.out.find('\n', begin) - begin);
                EXPECT_EQ(trimmed(shown), row.at(field->key))
                    << "return " << i + 1 << ", " << field->key;
            }
        }

        const KorvaProcess print = run_korva({"--return=" + file.string(), "--print=-"});
        ASSERT_EQ(print.status, 0) << print.err;
        bool schedule_printed = false;
        for (const PrintedAt& at : printed_at) {
            std::string value;
            if (!printed_value(print.out, at, value)) {
                EXPECT_FALSE(at.always) << "return " << i + 1 << ": " << at.key << " not printed";
                continue;
            }
            schedule_printed = schedule_printed || !at.always;
            EXPECT_EQ(value, row.at(at.key)) << "return " << i + 1 << ", " << at.key;
        }
        schedules_seen += schedule_printed;
    }
    EXPECT_GT(schedules_seen, RETURNS / 10); // the schedules' lines were compared too
}

// The whole state the computation leaves: the record, the computed values and the answer.
struct ReturnState {
    TaxReturn record;
    ComputedValues values;
    char answer;
};

ReturnState current_state() {
    return {tax_return, computed, ltcg_answer};
}

std::string first_difference(const ReturnState& a, const ReturnState& b) {
    for (const Field& f : field_catalogue()) {
        const auto at = f.text - reinterpret_cast<const char*>(&tax_return);
        if (f.kind != FieldKind::answer &&
            std::memcmp(reinterpret_cast<const char*>(&a.record) + at,
                        reinterpret_cast<const char*>(&b.record) + at, f.capacity) != 0)
            return f.key;
    }
    // Bit for bit: a float that differs only in its sign of zero differs here too.
    if (std::memcmp(reinterpret_cast<const char*>(&a.values),
                    reinterpret_cast<const char*>(&b.values), sizeof a.values) != 0)
        return "the computed values";
    return a.answer != b.answer ? "the answer" : "";
}

// Generated rows with warnings and Schedule B transfers among them: a second filing status, a
// capital loss past its limit, gains with the long-term answer.
void vary(int i, std::vector<std::string>& values) {
    const auto keys = generated_keys();
    auto set = [&](std::string_view key, const char* value) {
        for (std::size_t k = 0; k < keys.size(); ++k) {
            if (key == keys[k])
                values[k] = value;
        }
    };
    if (i % 7 == 0)
        set("status_hoh", "X");
    if (i % 11 == 0)
        set("f1040_13", "-4000");
    if (i % 13 == 0) {
        set("f1040_13", "250000");
        set("ltcg_answer", "Y");
    }
}

TEST(BatchAgreement, FillsAndComputesAsTheReturnFileLoaderDoes) {
    const auto keys = generated_keys();
    std::vector<std::string_view> header(keys.begin(), keys.end());
    InputColumns columns;
    ASSERT_TRUE(read_input_columns(header, columns).empty());
    RowOutcome outcome;
    std::vector<std::string> values;
    int transfers = 0, warned = 0;
    auto column = [&](std::string_view key) {
        std::size_t k = 0;
        while (k < keys.size() && key != keys[k])
            ++k;
        return k;
    };
    for (int i = 0; i < 3000; ++i) {
        generated_row(SEED + 1, static_cast<uint64_t>(i), values);
        vary(i, values);
        const std::vector<std::string_view> row(values.begin(), values.end());
        ASSERT_TRUE(return_from_row(columns, row, outcome)) << i;
        warned += !outcome.warnings.empty();
        const ReturnState batch = current_state();

        ReturnRead read;
        std::string text, problem;
        for (std::size_t k = 0; k < keys.size(); ++k) {
            const Field* field = field_by_key(keys[k]);
            if (values[k].empty())
                continue;
            ASSERT_TRUE(field_text_from_utf8(*field, values[k], text, problem)) << problem;
            read.values.push_back({field, text, static_cast<int>(k + 1)});
        }
        fill_return(read, "generated.toml");
        const ReturnState loaded = current_state();
        EXPECT_EQ(first_difference(batch, loaded), "") << "row " << i;

        // Lines 8a and 9 filled by the computation: the second one was needed.
        transfers += (values[column("f1040_8a")].empty() && batch.record.f1040_8a[0] != '\0') ||
                     (values[column("f1040_9")].empty() && batch.record.f1040_9[0] != '\0');
    }
    EXPECT_GT(warned, 300);
    EXPECT_GT(transfers, 300);
    EXPECT_LT(transfers, 2700);
}

} // namespace
