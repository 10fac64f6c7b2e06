// Writing CSV to a file descriptor in blocks: fields are written plain, or quoted by libcsv when
// they hold a comma, a quote or a line break; rows end with a line feed. The output is handed
// over whenever a block has filled, so memory stays the same however many rows go out.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

class CsvWriter {
  public:
    static constexpr std::size_t BLOCK = std::size_t{64} * 1024;

    explicit CsvWriter(int fd);

    void field(std::string_view text);
    // A field known to hold no comma, quote or line break (a number, a key), written as it is.
    void plain_field(std::string_view text);
    // The same from a C string, without its leading blanks when justified (an amount right-
    // justified in its 10 columns): the usual field of a row, written in one pass.
    void plain_text(const char* text, bool justified) {
        const std::size_t longest = 256; // the longest text of the return, its comma included
        if (capacity_ - size_ < longest)
            grow(longest);
        char* p = data_.get() + size_;
        if (row_started_)
            *p++ = ',';
        row_started_ = true;
        if constexpr (std::endian::native == std::endian::little) {
            // Up to 8 digits: the last 8 columns as one word, its blanks shifted out, written
            // whole (the bytes past the digits are written over next).
            if (justified && text[0] == ' ' && text[1] == ' ' && text[10] == '\0') {
                uint64_t word;
                std::memcpy(&word, text + 2, sizeof word);
                const uint64_t not_blank = word ^ 0x2020202020202020ULL;
                if (not_blank != 0) {
                    const int blanks = std::countr_zero(not_blank) / 8;
                    word >>= 8 * blanks;
                    std::memcpy(p, &word, sizeof word);
                    size_ = static_cast<std::size_t>(p + 8 - blanks - data_.get());
                    return;
                }
            }
        }
        if (justified)
            while (*text == ' ')
                ++text;
        const char* const end = p + longest - 1;
        while (*text != '\0' && p < end)
            *p++ = *text++;
        size_ = static_cast<std::size_t>(p - data_.get());
    }
    void end_row(); // writes the filled blocks out

    // Writes out what is left; empty on success (and after any earlier write), otherwise the
    // system's reason for the first write that failed.
    std::string flush();
    bool failed() const { return !failure_.empty(); }

  private:
    void grow(std::size_t room); // makes room for that many more bytes
    void append(std::string_view bytes);
    void write_out();

    int fd_;
    std::unique_ptr<char[]> data_;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
    bool row_started_ = false;
    std::string failure_;
};
