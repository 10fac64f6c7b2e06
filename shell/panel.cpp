// Panel lines for the welcome and closing boxes.
#include "shell/panel.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr int CONTENT_WIDTH = 66;
constexpr char HLINE = '\xC4';
constexpr char VLINE = '\xB3';

std::string rule(char left, char right) {
    return left + std::string(CONTENT_WIDTH, HLINE) + right;
}

} // namespace

std::string panel_top() {
    return rule('\xDA', '\xBF');
}
std::string panel_divider() {
    return rule('\xC3', '\xB4');
}
std::string panel_bottom() {
    return rule('\xC0', '\xD9');
}

std::string panel_content(const char* text, int pos) {
    std::string content(CONTENT_WIDTH, ' ');
    // pos is 1-based, so pos 8 starts the text at index 7. A pos of 0 or below converts to a huge
    // index and the text is left out. Text running past the 66 content columns is cut before the
    // right border.
    const size_t at = static_cast<size_t>(pos - 1);
    if (at < content.size()) {
        const size_t n = std::min(std::strlen(text), content.size() - at);
        content.replace(at, n, text, n);
    }
    return VLINE + content + VLINE;
}
