// Writing CSV to a file descriptor in blocks: fields are written plain, or quoted by libcsv when
// they hold a comma, a quote or a line break; rows end with a line feed. The output is handed
// over whenever a block has filled, so memory stays the same however many rows go out.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

class CsvWriter {
  public:
    static constexpr std::size_t BLOCK = 64 * 1024;

    explicit CsvWriter(int fd);

    void field(std::string_view text);
    void end_row(); // writes the filled blocks out

    // Writes out what is left; empty on success (and after any earlier write), otherwise the
    // system's reason for the first write that failed.
    std::string flush();
    bool failed() const { return !failure_.empty(); }

  private:
    void write_out();

    int fd_;
    std::string buffer_;
    bool row_started_ = false;
    std::string failure_;
};
