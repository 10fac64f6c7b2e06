// Small string routines on zero-terminated single-byte strings: a slice, moving a head or a
// tail out of a string, and trimming trailing blanks. They never allocate.
#include "window/strutil.h"

#include <cstring>

void text_slice(const char* src, char* dst, int16_t start, int16_t count) {
    if (start < 0)
        return;
    int len = static_cast<int>(std::strlen(src));
    int n = count;
    if (start + n >= len)
        n = len - start;
    int i = 0;
    for (; i < n; ++i)
        dst[i] = src[start + i];
    dst[i] = '\0';
}

void cut_head(char* head, char* s, int16_t n) {
    head[0] = '\0';
    if (n < 1)
        return;
    int len = static_cast<int>(std::strlen(s));
    if (n > len)
        n = static_cast<int16_t>(len);
    text_slice(s, head, 0, n);
    std::memmove(s, s + n, static_cast<size_t>(len - n) + 1);
}

void cut_tail(char* tail, char* s, int16_t n) {
    int len = static_cast<int>(std::strlen(s));
    if (n < 1 || n > len) {
        tail[0] = '\0';
        return;
    }
    text_slice(s, tail, static_cast<int16_t>(len - n), n);
    s[len - n] = '\0';
}

void trim_right(char* s) {
    size_t len = std::strlen(s);
    while (len > 0 && s[len - 1] == ' ')
        s[--len] = '\0';
}
