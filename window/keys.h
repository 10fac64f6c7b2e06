// Keys as the program sees them: an ordinary key is its character; an extended key arrives as
// 0 followed by its PC scan code, and the second byte stays pending until it is read. The names
// carry a PCKEY_ prefix of their own, apart from the terminal library's KEY_ macros.
#pragma once

#include <cstdint>

enum KeyCode : int16_t {
    PCKEY_BACKSPACE = 8,
    PCKEY_TAB = 9,
    PCKEY_ENTER = 13,
    PCKEY_ESC = 27,
    PCKEY_F1 = 59,
    PCKEY_F2 = 60,
    PCKEY_F3 = 61,
    PCKEY_F5 = 63,
    PCKEY_HOME = 71,
    PCKEY_UP = 72,
    PCKEY_PGUP = 73,
    PCKEY_LEFT = 75,
    PCKEY_RIGHT = 77,
    PCKEY_END = 79,
    PCKEY_DOWN = 80,
    PCKEY_PGDN = 81,
    PCKEY_INS = 82,
    PCKEY_DEL = 83,
};

// One keystroke without echo: key gets the character; for an extended key (character 0) a
// second read puts the scan code into ext. ext is untouched for an ordinary key.
void read_key(char* key, char* ext);
