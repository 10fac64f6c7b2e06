// CSV output in blocks (see csv_writer.h).
#include "batch/csv_writer.h"

#include <csv.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

bool needs_quotes(std::string_view text) {
    return text.find_first_of(",\"\r\n") != std::string_view::npos;
}

} // namespace

CsvWriter::CsvWriter(int fd) : fd_(fd) {
    buffer_.reserve(2 * BLOCK);
}

void CsvWriter::field(std::string_view text) {
    if (row_started_)
        buffer_ += ',';
    row_started_ = true;
    if (!needs_quotes(text)) {
        buffer_ += text;
        return;
    }
    const std::size_t at = buffer_.size();
    buffer_.resize(at + 2 * text.size() + 2); // every quote doubled, and the two around
    const std::size_t written =
        csv_write(buffer_.data() + at, buffer_.size() - at, text.data(), text.size());
    buffer_.resize(at + written);
}

void CsvWriter::end_row() {
    buffer_ += '\n';
    row_started_ = false;
    if (buffer_.size() >= BLOCK)
        write_out();
}

void CsvWriter::write_out() {
    std::size_t done = 0;
    while (failure_.empty() && done < buffer_.size()) {
        const ssize_t n = write(fd_, buffer_.data() + done, buffer_.size() - done);
        if (n > 0)
            done += static_cast<std::size_t>(n);
        else if (n < 0 && errno != EINTR)
            failure_ = std::strerror(errno);
    }
    buffer_.clear();
}

std::string CsvWriter::flush() {
    write_out();
    return failure_;
}
