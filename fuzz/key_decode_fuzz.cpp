// Fuzz target: the key decoder on any bytes a terminal could send. Every call takes at most the
// bytes it was given, a complete decode always makes progress, events are bytes or extended keys,
// and a key decoded while more bytes might still come is the same key, of the same length, once
// they have come: reading in pieces never changes what is decoded. The first byte of the input
// says where the bytes are cut in two.
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_check.h"
#include "window/console.h"
#include "window/keymap.h"

namespace {

void check_event(const KeyDecode& d) {
    FUZZ_CHECK(d.event >= -1 && d.event < CONSOLE_EXTENDED + 256);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2)
        return 0;
    const size_t cut = 1 + data[0] % (size - 1);
    const uint8_t* bytes = data + 1;
    int left = static_cast<int>(size - 1);
    while (left > 0) {
        KeyDecode d = key_decode(bytes, left, false);
        check_event(d);
        FUZZ_CHECK(d.length >= 0 && d.length <= left);
        const int prefix = static_cast<int>(cut) - static_cast<int>(bytes - data - 1);
        if (prefix > 0 && prefix < left) {
            const KeyDecode early = key_decode(bytes, prefix, false);
            FUZZ_CHECK(early.length >= 0 && early.length <= prefix);
            if (early.length > 0 && d.length > 0)
                FUZZ_CHECK(early.length == d.length && early.event == d.event);
        }
        if (d.length == 0) {
            d = key_decode(bytes, left, true);
            check_event(d);
            FUZZ_CHECK(d.length >= 1 && d.length <= left);
        }
        bytes += d.length;
        left -= d.length;
    }
    return 0;
}
