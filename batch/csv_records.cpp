// Finding CSV records line by line and splitting them with libcsv (see csv_records.h).
#include "batch/csv_records.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";

// Only a line feed ends a row: records reach libcsv one at a time without their line end, so
// a line feed can only stand inside quotes, and a carriage return is a character like another.
int is_line_feed(unsigned char c) {
    return c == '\n';
}
// Blanks are part of the field: a value is taken as it is written.
int is_never_blank(unsigned char /*c*/) {
    return 0;
}

void on_field(void* bytes, std::size_t size, void* records) {
    static_cast<CsvRecords*>(records)->add_field(static_cast<const char*>(bytes), size);
}
void on_row_end(int /*terminator*/, void* records) {
    static_cast<CsvRecords*>(records)->end_row();
}

constexpr std::string_view LINE_TOO_LONG = "the line is longer than 65536 bytes";
constexpr std::string_view NOT_CLOSED = "a quoted field is not closed";
constexpr std::string_view NOT_CSV = "a quote out of place";

} // namespace

QuoteState scan_quotes(const char* p, const char* end, QuoteState state) {
    using enum QuoteState;
    if (state != quoted && std::memchr(p, '"', static_cast<std::size_t>(end - p)) == nullptr)
        return unquoted; // no quote: the line leaves no quoted field open
    for (; p < end; ++p) {
        const char c = *p;
        switch (state) {
        case field_start:
        case after_quote:
            state = c == '"' ? quoted : c == ',' ? field_start : unquoted;
            break;
        case unquoted:
            if (c == ',')
                state = field_start;
            break;
        case quoted:
            if (c == '"')
                state = after_quote;
            break;
        }
    }
    return state;
}

CsvRecords::CsvRecords() {
    reset_parser();
}

CsvRecords::~CsvRecords() {
    csv_free(&parser_);
}

void CsvRecords::reset_parser() {
    csv_free(&parser_);
    csv_init(&parser_, CSV_STRICT | CSV_STRICT_FINI);
    csv_set_term_func(&parser_, is_line_feed);
    csv_set_space_func(&parser_, is_never_blank);
}

void CsvRecords::feed(std::string_view block) {
    input_.erase(0, start_);
    start_ = 0;
    input_.append(block);
}

void CsvRecords::end() {
    ended_ = true;
}

void CsvRecords::add_field(const char* bytes, std::size_t size) {
    if (size > 0)
        std::memcpy(field_bytes_.get() + field_bytes_size_, bytes, size);
    field_bytes_size_ += size;
    field_ends_.push_back(field_bytes_size_);
}

void CsvRecords::end_row() {
    ++rows_in_record_;
}

// The record starting at start_ is refused: reading goes on after its first line, or, when
// that line has not ended yet, after the rest of it is dropped. A first line longer than the
// limit is what is wrong; otherwise a quoted field opened on it did not close as it should.
bool CsvRecords::refuse(CsvRecord& record) {
    const std::size_t first_end = input_.find('\n', start_);
    const bool too_long = first_end == std::string::npos ? input_.size() - start_ > RECORD_LIMIT
                                                         : first_end - start_ >= RECORD_LIMIT;
    record = {line_, {}, too_long ? LINE_TOO_LONG : NOT_CLOSED};
    if (first_end != std::string::npos) {
        start_ = first_end + 1;
        ++line_;
    } else if (ended_) {
        start_ = input_.size();
    } else {
        skipping_line_ = true;
        start_ = input_.size();
    }
    scanned_ = 0;
    lines_scanned_ = 0;
    return true;
}

// A record without a quote has nothing for a CSV reader to do but split it at its commas; its
// fields are read where they stand.
void CsvRecords::split_at_commas(std::string_view text, CsvRecord& record) {
    fields_.clear();
    const char* begin = text.data();
    const char* const end = begin + text.size();
    for (const char* p = begin; p != end; ++p) {
        if (*p == ',') {
            fields_.emplace_back(begin, static_cast<std::size_t>(p - begin));
            begin = p + 1;
        }
    }
    fields_.emplace_back(begin, static_cast<std::size_t>(end - begin));
    record.fields = fields_;
}

void CsvRecords::split_fields(std::string_view text, CsvRecord& record) {
    if (text.find('"') == std::string_view::npos) {
        split_at_commas(text, record);
        return;
    }
    if (field_bytes_capacity_ < text.size()) {
        field_bytes_capacity_ = std::max(text.size(), 2 * field_bytes_capacity_);
        field_bytes_ = std::make_unique<char[]>(field_bytes_capacity_);
    }
    field_bytes_size_ = 0;
    field_ends_.clear();
    fields_.clear();
    rows_in_record_ = 0;
    const std::size_t parsed =
        csv_parse(&parser_, text.data(), text.size(), on_field, on_row_end, this);
    const bool well_formed = parsed == text.size() &&
                             csv_fini(&parser_, on_field, on_row_end, this) == 0 &&
                             csv_error(&parser_) == CSV_SUCCESS && rows_in_record_ == 1;
    if (!well_formed) {
        reset_parser();
        record.problem = NOT_CSV;
        return;
    }
    std::size_t begin = 0;
    for (const std::size_t end : field_ends_) {
        fields_.emplace_back(field_bytes_.get() + begin, end - begin);
        begin = end;
    }
    record.fields = fields_;
}

bool CsvRecords::next(CsvRecord& record) {
    for (;;) {
        if (skipping_line_) {
            const std::size_t nl = input_.find('\n', start_);
            if (nl == std::string::npos) {
                start_ = input_.size();
                if (!ended_)
                    return false;
                skipping_line_ = false;
                continue;
            }
            start_ = nl + 1;
            ++line_;
            skipping_line_ = false;
        }
        if (first_record_) {
            const std::string_view head = std::string_view(input_).substr(start_, 3);
            if (!ended_ && head.size() < 3 && BYTE_ORDER_MARK.starts_with(head))
                return false;
            if (head == BYTE_ORDER_MARK)
                start_ += 3;
            first_record_ = false;
        }
        const std::size_t from = start_ + scanned_;
        const std::size_t nl = input_.find('\n', from);
        if (nl == std::string::npos && !ended_) {
            if (input_.size() - start_ <= RECORD_LIMIT)
                return false;
            return refuse(record);
        }
        if (nl == std::string::npos && from == input_.size()) {
            if (lines_scanned_ == 0)
                return false; // the input has ended between records
            return refuse(record);
        }
        // A whole line: up to its line feed, or the rest of the input at its end.
        const std::size_t line_end = nl == std::string::npos ? input_.size() : nl + 1;
        quotes_ = scan_quotes(input_.data() + from,
                              input_.data() + (line_end - (nl != std::string::npos)),
                              lines_scanned_ == 0 ? QuoteState::field_start : quotes_);
        scanned_ = line_end - start_;
        ++lines_scanned_;
        if (scanned_ > RECORD_LIMIT)
            return refuse(record);
        if (quotes_ == QuoteState::quoted)
            continue;
        std::string_view text(input_.data() + start_, scanned_);
        if (text.ends_with('\n'))
            text.remove_suffix(1);
        if (text.ends_with('\r'))
            text.remove_suffix(1);
        record = {line_, {}, {}};
        if (!text.empty())
            split_fields(text, record);
        const bool several_lines = lines_scanned_ > 1;
        if (several_lines && (!record.problem.empty() ||
                              (expected_fields_ > 0 && record.fields.size() != expected_fields_)))
            return refuse(record);
        line_ += lines_scanned_;
        start_ = line_end;
        scanned_ = 0;
        lines_scanned_ = 0;
        if (!text.empty())
            return true;
        // an empty line: no record
    }
}
