// The batch's loop (see batch_run.h): input read in blocks, each record made into the return
// and computed, its row written; the first record is the header.
#include "batch/batch_run.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "batch/csv_records.h"
#include "batch/csv_writer.h"
#include "batch/input_columns.h"
#include "batch/output_columns.h"
#include "batch/return_row.h"
#include "check/field_text.h"

namespace {

// Each read asks for up to this many bytes; a record may run across blocks, because CsvRecords
// keeps whatever it has not yet handed out and joins the next block to it.
constexpr std::size_t READ_BLOCK = std::size_t{64} * 1024;

// Holds the state shared by all records. The header's input columns decide how every later record
// is checked and computed, and the writer collects each output row in turn. record() must get the
// records in input order, because the first one it gets is taken as the header.
class Batch {
  public:
    Batch(CsvRecords& records, int out_fd, std::FILE* messages,
          std::span<const Field* const> columns)
        : records_(records), out_(out_fd), messages_(messages), columns_(columns) {
        // Forms are chosen once here so that write_row does not look at kinds on every row. A
        // derived_amount is checked as an amount first, so it becomes AMOUNT even though it is
        // also computed; a derived_count or computed_mark becomes PLAIN, and every other kind
        // becomes TEXT.
        for (const Field* field : columns) {
            const bool amount = field->kind == FieldKind::amount ||
                                field->kind == FieldKind::blank_amount ||
                                field->kind == FieldKind::derived_amount;
            forms_.push_back(amount ? AMOUNT : is_computed(field->kind) ? PLAIN : TEXT);
        }
    }

    // False when the header is refused.
    bool record(const CsvRecord& record);
    // Writes id, the value columns' keys, then warning and error. It is called by header() once
    // the input's header is accepted, and by run_batch when no record arrived at all.
    void write_header();
    bool header_done() const { return header_done_; }
    bool any_refused() const { return any_refused_; }
    CsvWriter& out() { return out_; }

  private:
    bool header(const CsvRecord& record);
    void row(const CsvRecord& record);
    void write_row(std::string_view id, bool computed);
    void message(int line, std::string_view what);
    void join(const std::vector<std::string>& parts);

    CsvRecords& records_;
    CsvWriter out_;
    std::FILE* messages_;
    std::span<const Field* const> columns_;
    // How each column's values are written: amounts without their blanks, and the numbers and
    // marks the computation writes, as they stand; other texts converted and quoted as needed.
    enum ValueForm : uint8_t { AMOUNT, PLAIN, TEXT };
    std::vector<ValueForm> forms_;
    InputColumns input_;
    bool header_done_ = false;
    bool any_refused_ = false;
    long rows_ = 0; // the number of the last row read
    // Reused for every row; row() clears its lists before each record.
    RowOutcome outcome_;
    // A shared buffer: write_row converts text into it and join builds its lists in it, one after
    // the other, so each use is written out before the next one starts.
    std::string scratch_;
    // Backs the id view when there is no id column, and it stays valid while write_row runs.
    std::string number_;
};

void Batch::message(int line, std::string_view what) {
    // The precision form is needed because a string_view is not null-terminated.
    std::fprintf(messages_, "stdin:%d: %.*s\n", line, static_cast<int>(what.size()), what.data());
}

void Batch::write_header() {
    out_.field("id");
    for (const Field* field : columns_)
        out_.field(field->key);
    out_.field("warning");
    out_.field("error");
    out_.end_row();
    header_done_ = true;
}

// A header that is not CSV, or that names an empty, unknown or repeated column, stops the batch:
// false is returned before anything is written. Otherwise CsvRecords learns the field count, so a
// multi-line record with another count is refused on its first line.
bool Batch::header(const CsvRecord& record) {
    if (!record.problem.empty()) {
        message(record.line, record.problem);
        return false;
    }
    const std::vector<std::string> problems = read_input_columns(record.fields, input_);
    for (const std::string& problem : problems)
        message(record.line, problem);
    if (!problems.empty())
        return false;
    records_.expect_fields(input_.fields.size());
    write_header();
    return true;
}

// Joins the messages with "; ", so ["a", "b"] becomes "a; b" and an empty list becomes an empty
// field; field() quotes the result when it needs quotes.
void Batch::join(const std::vector<std::string>& parts) {
    scratch_.clear();
    for (const std::string& part : parts) {
        if (!scratch_.empty())
            scratch_ += "; ";
        scratch_ += part;
    }
    out_.field(scratch_);
}

void Batch::write_row(std::string_view id, bool computed) {
    out_.field(id);
    for (std::size_t i = 0; i < columns_.size(); ++i) {
        // A refused row still gets its id, empty value columns and its messages, which keeps one
        // output row for each input row.
        if (!computed) {
            out_.plain_field({});
        } else if (forms_[i] == TEXT) {
            out_.field(field_text_to_utf8(*columns_[i], scratch_));
        } else {
            // AMOUNT drops the leading blanks of the right-justified text; PLAIN text is written
            // as it stands.
            out_.plain_text(columns_[i]->text, forms_[i] == AMOUNT);
        }
    }
    join(outcome_.warnings);
    join(outcome_.errors);
    out_.end_row();
}

void Batch::row(const CsvRecord& record) {
    ++rows_;
    const auto columns = record.fields.size();
    // A record too short to reach the id column, or one refused as not CSV (which has no fields),
    // gets an empty id.
    const bool has_id = input_.id >= 0 && static_cast<std::size_t>(input_.id) < columns;
    // Without an id column the row's number is its id; a record that is not CSV has no id to
    // trust.
    if (input_.id < 0)
        number_ = std::to_string(rows_);
    const std::string_view id = has_id ? record.fields[static_cast<std::size_t>(input_.id)]
                                : input_.id >= 0 ? std::string_view()
                                                 : std::string_view(number_);
    bool computed = false;
    outcome_.errors.clear();
    outcome_.warnings.clear();
    // The record's own problem comes first, then a field-count mismatch such as "3 fields, the
    // header has 5"; only a well-formed record is computed.
    if (!record.problem.empty()) {
        outcome_.errors.emplace_back(record.problem);
    } else if (columns != input_.fields.size()) {
        outcome_.errors.push_back(std::to_string(columns) + " fields, the header has " +
                                  std::to_string(input_.fields.size()));
    } else {
        computed = return_from_row(input_, record.fields, outcome_);
    }
    // Only errors go to the messages; warnings appear only in the row's warning column.
    for (const std::string& error : outcome_.errors)
        message(record.line, error);
    // Once set, this stays set, so a single refused row makes the exit status 1.
    any_refused_ = any_refused_ || !computed;
    write_row(id, computed);
}

bool Batch::record(const CsvRecord& record) {
    if (!header_done_)
        return header(record);
    row(record);
    return true;
}

} // namespace

int run_batch(int in_fd, int out_fd, std::FILE* messages, std::span<const Field* const> columns) {
    CsvRecords records;
    Batch batch(records, out_fd, messages, columns);
    std::vector<char> block(READ_BLOCK);
    bool input_ended = false;
    CsvRecord record{};
    // A failed write ends the loop; the flush below then reports that failure.
    while (!batch.out().failed()) {
        // Every complete record already buffered is handed out before more input is read.
        if (records.next(record)) {
            if (!batch.record(record))
                return 2;
            continue;
        }
        // After end(), a false from next() means no record is left.
        if (input_ended)
            break;
        // A read interrupted by a signal (EINTR) simply loops and reads again.
        const ssize_t n = read(in_fd, block.data(), block.size());
        if (n > 0) {
            records.feed(std::string_view(block.data(), static_cast<std::size_t>(n)));
        } else if (n == 0) {
            // Marking the end lets CsvRecords hand out a last line that has no line feed.
            records.end();
            input_ended = true;
        } else if (errno != EINTR) {
            std::fprintf(messages, "korva: reading standard input: %s\n", std::strerror(errno));
            return 2;
        }
    }
    // An empty input still gets the header: the output's columns do not depend on the input's.
    if (!batch.header_done())
        batch.write_header();
    // flush also returns the failure of any earlier write.
    const std::string failure = batch.out().flush();
    if (!failure.empty()) {
        std::fprintf(messages, "korva: writing standard output: %s\n", failure.c_str());
        return 2;
    }
    // Status 1 means some row was refused; status 2 returns happen earlier, on a refused header or
    // an I/O failure.
    return batch.any_refused() ? 1 : 0;
}
