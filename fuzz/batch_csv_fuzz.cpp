// Fuzz target: the batch's CSV record reader on any input, whole and in blocks. The first byte
// chooses the block size, the rest is the input. However the input arrives, the reader gives the
// same records (lines, fields, problems), and each record starts on a later line than the one
// before. (The number of fields of a one-line record is the batch's to judge.)
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "batch/csv_records.h"
#include "fuzz/fuzz_check.h"

namespace {

struct Seen {
    int line;
    std::vector<std::string> fields;
    std::string problem;
    bool operator==(const Seen&) const = default;
};

std::vector<Seen> read_all(std::string_view input, std::size_t block) {
    CsvRecords records;
    std::vector<Seen> seen;
    auto take = [&] {
        CsvRecord record;
        while (records.next(record)) {
            seen.push_back({record.line,
                            {record.fields.begin(), record.fields.end()},
                            std::string(record.problem)});
            if (seen.size() == 1 && record.problem.empty())
                records.expect_fields(record.fields.size());
        }
    };
    for (std::size_t at = 0; at < input.size(); at += block) {
        records.feed(input.substr(at, block));
        take();
    }
    records.end();
    take();
    return seen;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    const std::size_t block = data[0] % 64 + 1;
    const std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::vector<Seen> whole = read_all(input, input.size() + 1);
    FUZZ_CHECK(read_all(input, block) == whole);
    for (std::size_t i = 1; i < whole.size(); ++i)
        FUZZ_CHECK(whole[i].line > whole[i - 1].line);
    return 0;
}
