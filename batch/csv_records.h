// Reading CSV records from input that arrives in blocks, with constant memory: the records are
// found line by line, and libcsv (strict RFC 4180) splits each into its fields; a record without
// any quote, which holds nothing but fields and commas, is split at its commas directly.
//
// A record ends at the first line end outside a quoted field (a field that starts with a quote
// and runs to its closing quote), so only a quoted field runs over several lines. A record of
// several lines that would grow past RECORD_LIMIT bytes, that the input ends inside, that is not
// CSV, or that has another number of fields than the header, is refused on its first line, and
// reading goes on at its second: an unbalanced quote costs one row, not the rows after it. A
// line longer than RECORD_LIMIT is refused whole. A line that is empty (or holds only a carriage
// return) is no record. CRLF line ends are taken like LF; a UTF-8 byte-order mark at the start of
// the input is dropped.
//
// examples/dask_batch.py cuts the input into blocks only where no record can run over the cut,
// by the same notion of a quoted field: keep the two in step.
#pragma once

#include <csv.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

constexpr std::size_t RECORD_LIMIT = 65536;

struct CsvRecord {
    int line;                                 // the line the record starts on; 1 is the first
    std::span<const std::string_view> fields; // valid until the next call to next()
    std::string_view problem;                 // why the record is not CSV, or empty
};

// Where a line's characters leave the record: at the start of a field, inside an unquoted one,
// inside a quoted one, or just after a quote inside a quoted one (its end, or half of "").
enum class QuoteState : uint8_t { field_start, unquoted, quoted, after_quote };

// The state after the characters [p, end) from state.
QuoteState scan_quotes(const char* p, const char* end, QuoteState state);

class CsvRecords {
  public:
    CsvRecords();
    ~CsvRecords();
    CsvRecords(const CsvRecords&) = delete;
    CsvRecords& operator=(const CsvRecords&) = delete;

    // Adds the next block of input; end() says there is no more.
    void feed(std::string_view block);
    void end();

    // The number of fields of every record, once the header has given it.
    void expect_fields(std::size_t count) { expected_fields_ = count; }

    // The next record, when the input given so far holds the whole of it; false when more input
    // is needed, or after end() when no record is left.
    bool next(CsvRecord& record);

    // Called by libcsv.
    void add_field(const char* bytes, std::size_t size);
    void end_row();

  private:
    bool refuse(CsvRecord& record);
    void split_fields(std::string_view text, CsvRecord& record);
    void split_at_commas(std::string_view text, CsvRecord& record);
    void reset_parser();

    std::string input_;          // what has arrived and is not yet read
    std::size_t start_ = 0;      // where the next record starts in input_
    int line_ = 1;               // the line it starts on
    std::size_t scanned_ = 0;    // how far from start_ its lines have been looked at
    int lines_scanned_ = 0;      // how many whole lines that is
    QuoteState quotes_{};        // where they left it
    bool skipping_line_ = false; // dropping the rest of a refused line that is too long
    bool ended_ = false;         // end() has been called
    bool first_record_ = true;   // the byte-order mark is looked for
    std::size_t expected_fields_ = 0;
    csv_parser parser_{};
    // The fields of the record, one after another: never longer than the record's text.
    std::unique_ptr<char[]> field_bytes_;
    std::size_t field_bytes_size_ = 0;
    std::size_t field_bytes_capacity_ = 0;
    std::vector<std::size_t> field_ends_;  // where each field ends in field_bytes_
    std::vector<std::string_view> fields_; // the fields as the record gives them
    int rows_in_record_ = 0;               // rows libcsv ended in the record's text
};
