// The shell's message box (see message_box.h).
#include "shell/message_box.h"

#include <algorithm>

#include "window/console.h"
#include "window/keys.h"
#include "window/video.h"
#include "window/winmgr.h"

// Example: lines of 10 and 20 characters give a box 22 wide, and each line is written from column
// 2.
void message_box(int16_t col, int16_t row, const std::vector<std::string>& lines, bool bell) {
    std::size_t longest = 0;
    for (const std::string& line : lines)
        longest = std::max(longest, line.size());
    const auto width = static_cast<int16_t>(longest + 2);
    const auto height = static_cast<int16_t>(lines.size());
    // The cursor is set to shape 0 while the box waits for its key, and back to shape 1 once the
    // box closes.
    cursor_shape(0);
    const WinHandle box =
        win_open(col, row, width, height, box_single, "", video.normal_attr, video.reverse_attr);
    int16_t at = 1;
    for (const std::string& line : lines)
        win_puts(box, 2, at++, line.c_str());
    if (bell)
        console_bell();
    win_select(box);
    char key = 0, ext = 0;
    read_key(&key, &ext);
    win_close(box);
    cursor_shape(1);
}

// Example: a 70-character text cut to width 62 keeps its first 59 characters and ends in "...", 62
// characters in all.
std::string cut_to(const std::string& text, std::size_t width) {
    if (text.size() <= width)
        return text;
    return text.substr(0, width - 3) + "...";
}
