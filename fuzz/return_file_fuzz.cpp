// Fuzz target: the return file reader on any text. A text it accepts fills the return, and the
// file written from that return is read back without a problem and gives the same file again:
// whatever the reader lets in, the writer and the reader agree on.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "returnfile/return_format.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const ReturnRead read = read_return_text(text, "fuzz.toml");
    if (!read.problems.empty())
        return 0;
    fill_return(read, "fuzz.toml");
    const std::string written = return_file_text();
    const ReturnRead again = read_return_text(written, "written.toml");
    FUZZ_CHECK(again.problems.empty());
    fill_return(again, "written.toml");
    FUZZ_CHECK(return_file_text() == written);
    return 0;
}
