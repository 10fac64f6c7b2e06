// The 68-character panel lines of the welcome and closing boxes, in code-page-437 box glyphs:
// borders and dividers of 66 horizontal lines between two corner or tee glyphs, and content
// lines of 66 characters between two vertical lines.
#pragma once

#include <string>

std::string panel_top();
std::string panel_divider();
std::string panel_bottom();
// A content line with text starting at content position pos (1-based); blanks elsewhere.
std::string panel_content(const char* text, int pos);
