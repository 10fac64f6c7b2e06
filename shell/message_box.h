// A message box of the shell: a single-line frame in the normal attribute with its lines in
// reverse video, over the current screen; it waits for one key, taken whole (the second byte of
// a function key must not reach a field), and closes again, which restores what it covered.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Opens the box at column col of row row, as wide as its longest line (with a blank column on
// each side), sounding the bell first when bell is set.
void message_box(int16_t col, int16_t row, const std::vector<std::string>& lines, bool bell);

// A text cut to at most width characters, its end replaced by "..." when it was longer.
std::string cut_to(const std::string& text, std::size_t width);
