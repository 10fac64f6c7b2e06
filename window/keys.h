// Keys as the program sees them: an ordinary key is its character; an extended key arrives as
// 0 followed by its PC scan code, and the second byte stays pending until it is read.
#pragma once

#include <cstdint>

enum KeyCode : int16_t {
    KEY_BACKSPACE = 8,
    KEY_TAB = 9,
    KEY_ENTER = 13,
    KEY_ESC = 27,
    KEY_F1 = 59,
    KEY_F2 = 60,
    KEY_F5 = 63,
    KEY_HOME = 71,
    KEY_UP = 72,
    KEY_PGUP = 73,
    KEY_LEFT = 75,
    KEY_RIGHT = 77,
    KEY_END = 79,
    KEY_DOWN = 80,
    KEY_PGDN = 81,
    KEY_INS = 82,
    KEY_DEL = 83,
};

// One keystroke without echo: key gets the character; for an extended key (character 0) a
// second read puts the scan code into ext. ext is untouched for an ordinary key.
void read_key(char* key, char* ext);
