// Fuzz target: the field line editor on any start text, width and keys. Both parts stay
// terminated within their capacity; the text never grows beyond the larger of its starting
// length and the width; a key that does nothing (a refused character, an ending key) leaves the
// text alone but for the blanks after it, and a typed character is the last one before the
// cursor. The input is the width, the start position, the start text up to
// a zero byte, then keys as (character, extended code) pairs.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "editor/field_line.h"
#include "fuzz/fuzz_check.h"

namespace {

size_t part_length(const char (&part)[FIELD_PART_MAX + 1]) {
    const size_t n = strnlen(part, sizeof part);
    FUZZ_CHECK(n <= FIELD_PART_MAX);
    return n;
}

std::string left_of(const FieldLine& line) {
    return std::string(line.left_part, part_length(line.left_part));
}
std::string right_of(const FieldLine& line) {
    return std::string(line.right_part, part_length(line.right_part));
}
std::string text_of(const FieldLine& line) {
    return left_of(line) + right_of(line);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2)
        return 0;
    const auto width = static_cast<int16_t>(data[0] % (FIELD_PART_MAX + 8));
    const auto start = static_cast<int16_t>(data[1]);
    const uint8_t* end = data + size;
    const uint8_t* text_end = std::find(data + 2, end, 0);
    const std::string start_text(data + 2, text_end);
    FieldLine line;
    field_line_start(&line, start_text.c_str(), width, start);
    const size_t most =
        std::max(std::min<size_t>(start_text.size(), FIELD_PART_MAX), size_t(line.width));
    FUZZ_CHECK(text_of(line) == start_text.substr(0, FIELD_PART_MAX));
    for (const uint8_t* key = text_end + (text_end < end); key + 1 < end; key += 2) {
        std::string right = right_of(line);
        right.erase(right.find_last_not_of(' ') + 1); // every key trims the blanks after the text
        const std::string before = left_of(line) + right;
        const FieldStep step =
            field_line_key(&line, static_cast<char>(key[0]), static_cast<char>(key[1]));
        const std::string after = text_of(line);
        FUZZ_CHECK(after.size() <= most);
        if (step == STEP_REFUSED || step == STEP_NONE || step == STEP_DONE)
            FUZZ_CHECK(after == before);
        if (step == STEP_TYPED)
            FUZZ_CHECK(part_length(line.left_part) > 0 &&
                       line.left_part[part_length(line.left_part) - 1] ==
                           static_cast<char>(key[0]));
        char out[FIELD_PART_MAX * 2 + 1];
        field_line_text(&line, out, sizeof out);
        FUZZ_CHECK(out == after);
    }
    return 0;
}
