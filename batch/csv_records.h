// Reading CSV records from input that arrives in blocks, with constant memory: the records are
// found line by line, and libcsv (strict RFC 4180) splits each into its fields.
//
// A record is the lines from its first one up to the first line end at which it holds an even
// number of quote characters: a quoted field may run over several lines, nothing else does. A
// record that would grow past RECORD_LIMIT bytes, or that the input ends inside, is refused, and
// reading goes on at the line after its first: an unbalanced quote costs one row, not the rest
// of the input. A line that is empty (or holds only a carriage return) is no record. CRLF line
// ends are taken like LF; a UTF-8 byte-order mark at the start of the input is dropped.
//
// The same rules decide where a record ends in examples/dask_batch.py, which splits the input
// into blocks for the batch: keep the two in step.
#pragma once

#include <csv.h>

#include <cstddef>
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

class CsvRecords {
  public:
    CsvRecords();
    ~CsvRecords();
    CsvRecords(const CsvRecords&) = delete;
    CsvRecords& operator=(const CsvRecords&) = delete;

    // Adds the next block of input; end() says there is no more.
    void feed(std::string_view block);
    void end();

    // The next record, when the input given so far holds the whole of it; false when more input
    // is needed, or after end() when no record is left.
    bool next(CsvRecord& record);

    // Called by libcsv.
    void add_field(const char* bytes, std::size_t size);
    void end_row();

  private:
    void refuse(CsvRecord& record, std::string_view problem, std::size_t resume_at);
    void split_fields(std::string_view text, CsvRecord& record);
    void reset_parser();

    std::string input_;          // what has arrived and is not yet read
    std::size_t start_ = 0;      // where the next record starts in input_
    int line_ = 1;               // the line it starts on
    std::size_t scanned_ = 0;    // how far from start_ its lines have been looked at
    int lines_scanned_ = 0;      // how many whole lines that is
    bool quotes_open_ = false;   // an odd number of quotes in the lines looked at
    bool skipping_line_ = false; // dropping the rest of a refused line that is too long
    bool ended_ = false;         // end() has been called
    bool first_record_ = true;   // the byte-order mark is looked for
    csv_parser parser_{};
    // The fields of the record, one after another: never longer than the record's text.
    std::unique_ptr<char[]> field_bytes_;
    std::size_t field_bytes_size_ = 0;
    std::size_t field_bytes_capacity_ = 0;
    std::vector<std::size_t> field_ends_;  // where each field ends in field_bytes_
    std::vector<std::string_view> fields_; // the fields as the record gives them
    int rows_in_record_ = 0;               // rows libcsv ended in the record's text
};
