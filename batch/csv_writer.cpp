// CSV output in blocks (see csv_writer.h).
#include "batch/csv_writer.h"

#include <csv.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

// Carriage returns and line feeds count as well, so a field holding a line break is quoted and
// cannot split the row.
bool needs_quotes(std::string_view text) {
    return text.find_first_of(",\"\r\n") != std::string_view::npos;
}

} // namespace

CsvWriter::CsvWriter(int fd) : fd_(fd) {
    grow(2 * BLOCK);
}

// Capacity at least doubles. For example, with 128 KiB capacity, 100 KiB used and 50 KiB asked
// for, it becomes max(256, 150) = 256 KiB, and the bytes held are copied over.
void CsvWriter::grow(std::size_t room) {
    if (capacity_ - size_ < room) {
        const std::size_t capacity = std::max(2 * capacity_, size_ + room);
        auto data = std::make_unique<char[]>(capacity);
        if (size_ > 0)
            std::memcpy(data.get(), data_.get(), size_);
        data_ = std::move(data);
        capacity_ = capacity;
    }
}

void CsvWriter::append(std::string_view bytes) {
    if (bytes.empty())
        return;
    grow(bytes.size());
    std::memcpy(data_.get() + size_, bytes.data(), bytes.size());
    size_ += bytes.size();
}

void CsvWriter::plain_field(std::string_view text) {
    if (row_started_)
        append(",");
    row_started_ = true;
    append(text);
}

void CsvWriter::field(std::string_view text) {
    if (!needs_quotes(text)) {
        plain_field(text);
        return;
    }
    plain_field({});
    // This bound is always enough: for example, a"b (3 bytes) gets room for 8 and is written as
    // "a""b" (6 bytes).
    grow(2 * text.size() + 2); // every quote doubled, and the two around
    size_ += csv_write(data_.get() + size_, capacity_ - size_, text.data(), text.size());
}

void CsvWriter::end_row() {
    append("\n");
    row_started_ = false;
    // Output is written only at row ends, so rows go out whole and the buffer stays near one
    // block.
    if (size_ >= BLOCK)
        write_out();
}

// Partial writes and EINTR are retried. size_ is reset even after a failure, so later output is
// dropped rather than held.
void CsvWriter::write_out() {
    std::size_t done = 0;
    while (failure_.empty() && done < size_) {
        const ssize_t n = write(fd_, data_.get() + done, size_ - done);
        if (n > 0) {
            done += static_cast<std::size_t>(n);
        } else if (n < 0 && errno != EINTR) {
            failure_ = std::strerror(errno);
        }
    }
    size_ = 0;
}

std::string CsvWriter::flush() {
    write_out();
    return failure_;
}
