// A message box of the shell: a single-line frame in the normal attribute with its lines in
// reverse video, over the current screen; it waits for one key, taken whole (the second byte of
// a function key must not reach a field), and closes again, which restores what it covered.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The longest line of the shell's message boxes: longer texts are cut to it.
constexpr std::size_t MESSAGE_LINE = 62;

// The last line but one of a message box that waits for its key.
constexpr const char* PRESS_ANY_KEY_LINE = "                    < PRESS ANY KEY >";

// Opens the box at column col of row row, as wide as its longest line (with a blank column on
// each side), sounding the bell first when bell is set.
void message_box(int16_t col, int16_t row, const std::vector<std::string>& lines, bool bell);

// A text cut to at most width characters, its end replaced by "..." when it was longer.
std::string cut_to(const std::string& text, std::size_t width);
