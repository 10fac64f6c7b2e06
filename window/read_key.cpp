// One keystroke as the program sees it: the character, and for an extended key (character 0)
// the scan code from a second read.
#include "window/console.h"
#include "window/keys.h"

void read_key(char* key, char* ext) {
    *key = static_cast<char>(console_getch());
    if (*key == 0)
        *ext = static_cast<char>(console_getch());
}
