// The notice shown instead of the screen while the terminal is smaller than it: the size KORVA
// needs and the size the terminal has, laid out to fit whatever room there is.
#pragma once

#include <string>
#include <vector>

// The notice's lines for a terminal of cols x rows that must be need_cols x need_rows: the full
// sentence when it fits on one line, otherwise the first shorter wording whose lines fit the
// rows, wrapped at blanks into lines of at most cols characters (a word longer than a line is
// split). Both sizes are in it, each whole on a line when the width allows; the last wording is
// the two sizes alone, cut to the rows when even that does not fit.
std::vector<std::string> size_notice_lines(int need_cols, int need_rows, int cols, int rows);
