// The key map. Ordinary bytes are PC characters (Backspace 127 or 8 -> 8, CR or LF -> 13, NUL
// -> the extended code 3 as on the PC); UTF-8 characters become their code page 437 byte.
// Escape sequences (CSI "ESC [", SS3 "ESC O") become extended keys by their PC scan code. An
// unknown or modified key, a mouse report or an Alt combination is dropped whole, so that none
// of its bytes reaches the program as a stray character.
#include "window/keymap.h"

#include "window/console.h"
#include "window/cp437.h"
#include "window/keys.h"

static constexpr int ext(int code) {
    return CONSOLE_EXTENDED + code;
}
static constexpr KeyDecode need_more{0, -1};

// ESC [ n ~ : the VT220 editing and function keys.
static int tilde_key(int n) {
    switch (n) {
    case 1:
    case 7:
        return ext(PCKEY_HOME);
    case 2:
        return ext(PCKEY_INS);
    case 3:
        return ext(PCKEY_DEL);
    case 4:
    case 8:
        return ext(PCKEY_END);
    case 5:
        return ext(PCKEY_PGUP);
    case 6:
        return ext(PCKEY_PGDN);
    case 11:
    case 12:
    case 13:
    case 14:
    case 15:
        return ext(PCKEY_F1 + n - 11);
    case 17:
    case 18:
    case 19:
    case 20:
    case 21:
        return ext(PCKEY_F1 + 5 + n - 17);
    default:
        return -1;
    }
}

// The final letter of ESC [ X or ESC O X.
static int letter_key(uint8_t final) {
    switch (final) {
    case 'A':
        return ext(PCKEY_UP);
    case 'B':
        return ext(PCKEY_DOWN);
    case 'C':
        return ext(PCKEY_RIGHT);
    case 'D':
        return ext(PCKEY_LEFT);
    case 'H':
        return ext(PCKEY_HOME);
    case 'F':
        return ext(PCKEY_END);
    default:
        return -1;
    }
}

// ESC [ params final, or ESC O params final; start is the index of the first parameter byte.
static KeyDecode control_sequence(const uint8_t* b, int count, bool complete, int start) {
    int n = 0;
    bool plain_number = true, any_param = false;
    for (int i = start; i < count; ++i) {
        uint8_t c = b[i];
        if (c >= 0x40 && c <= 0x7E) { // final byte
            int key = -1;
            bool ss3 = b[1] == 'O';
            if (!any_param && ss3 && c >= 'P' && c <= 'S')
                key = ext(PCKEY_F1 + c - 'P');
            else if (!any_param && ss3 && c == 'M')
                key = PCKEY_ENTER;
            else if (!any_param && ss3 && c >= 'j' && c <= 'y')
                key = c - 0x40; // keypad
            else if (!any_param || (plain_number && n == 1 && !ss3))
                key = letter_key(c);
            if (c == '~' && plain_number && any_param && !ss3)
                key = tilde_key(n);
            return {i + 1, key};
        }
        if (c >= 0x30 && c <= 0x3F) {
            any_param = true;
            if (c >= '0' && c <= '9')
                n = n * 10 + (c - '0');
            else
                plain_number = false; // a modifier (";5") or a private marker
            if (n > 9999)
                n = 9999;
            continue;
        }
        if (c >= 0x20 && c <= 0x2F) {
            plain_number = false;
            continue;
        }
        return {i, -1}; // not a sequence: drop what came so far, the byte starts anew
    }
    return complete ? KeyDecode{count, -1} : need_more;
}

static KeyDecode escape_sequence(const uint8_t* b, int count, bool complete) {
    if (count < 2)
        return complete ? KeyDecode{1, PCKEY_ESC} : need_more;
    uint8_t c = b[1];
    if (c == 0x1B) {
        // Esc twice, or Alt with a key that itself starts with Esc.
        if (count == 2)
            return complete ? KeyDecode{1, PCKEY_ESC} : need_more;
        KeyDecode inner = escape_sequence(b + 1, count - 1, complete);
        return inner.length == 0 ? need_more : KeyDecode{inner.length + 1, -1};
    }
    if (c == '[') {
        if (count >= 3 && b[2] == '[') { // Linux console F1..F5: ESC [ [ A..E
            if (count < 4)
                return complete ? KeyDecode{count, -1} : need_more;
            return {4, b[3] >= 'A' && b[3] <= 'E' ? ext(PCKEY_F1 + b[3] - 'A') : -1};
        }
        if (count >= 3 && b[2] == 'M') { // X10 mouse report: three bytes follow
            if (count < 6)
                return complete ? KeyDecode{count, -1} : need_more;
            return {6, -1};
        }
        return control_sequence(b, count, complete, 2);
    }
    if (c == 'O')
        return control_sequence(b, count, complete, 2);
    return {2, -1}; // Alt combination
}

// A UTF-8 character, kept when code page 437 has it.
static KeyDecode utf8_character(const uint8_t* b, int count, bool complete) {
    int len = b[0] >= 0xF0 && b[0] <= 0xF4 ? 4 : b[0] >= 0xE0 ? 3 : b[0] >= 0xC2 ? 2 : 0;
    if (len == 0 || b[0] > 0xF4)
        return {1, -1};
    char32_t c = b[0] & (0x7F >> len);
    for (int i = 1; i < len; ++i) {
        if (i >= count)
            return complete ? KeyDecode{count, -1} : need_more;
        if ((b[i] & 0xC0) != 0x80)
            return {i, -1};
        c = (c << 6) | (b[i] & 0x3F);
    }
    return {len, cp437_from_unicode(c)};
}

KeyDecode key_decode(const uint8_t* b, int count, bool complete) {
    uint8_t c = b[0];
    switch (c) {
    case 0x1B:
        return escape_sequence(b, count, complete);
    case 0x7F:
    case 0x08:
        return {1, PCKEY_BACKSPACE};
    case 0x0A:
    case 0x0D:
        return {1, PCKEY_ENTER};
    case 0x00:
        return {1, ext(3)};
    default:
        break;
    }
    if (c < 0x80)
        return {1, c};
    return utf8_character(b, count, complete);
}
