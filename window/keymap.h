// Terminal input as PC keys: the byte sequences terminals send (xterm, VT220, the Linux console,
// rxvt, screen and tmux) decoded into the key events of the console (console.h).
#pragma once

#include <cstdint>

// Esc alone is a key once this long has passed without a following byte.
constexpr int ESC_DELAY_MS = 25;

struct KeyDecode {
    int length; // bytes taken from the input; 0: the start of a sequence, more bytes needed
    int event;  // a key event, or -1 when the bytes are dropped (an unknown key)
};

// Decodes the key at the start of bytes[0..count). complete says that no more bytes are coming
// (the Esc delay has passed): a lone Esc is then the Esc key and an unfinished sequence is
// dropped. Needs count >= 1.
KeyDecode key_decode(const uint8_t* bytes, int count, bool complete);
