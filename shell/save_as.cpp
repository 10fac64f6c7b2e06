// Saving under a name (see save_as.h): the name is typed with the field entry of the screens in
// a box over the current screen.
#include "shell/save_as.h"

#include <sys/stat.h>

#include <string>

#include "editor/field_entry.h"
#include "returnfile/return_store.h"
#include "shell/message_box.h"
#include "shell/saving.h"
#include "window/keys.h"
#include "window/video.h"
#include "window/winmgr.h"

namespace {

constexpr int16_t NAME_WIDTH = 60;
const char DEFAULT_NAME[] = "korva-1991.toml";

// The name typed, without the blanks around it (the default name when nothing was typed); empty
// when the box was left with Esc.
std::string ask_name() {
    char name[NAME_WIDTH + 1] = {};
    const WinHandle box =
        win_open(8, 10, NAME_WIDTH + 4, 4, box_single, "", video.normal_attr, video.reverse_attr);
    win_puts(box, 2, 1, "Save the return in the file:");
    win_puts(box, 2, 4,
             (std::string("Enter alone saves it as ") + DEFAULT_NAME + "; Esc goes back.").c_str());
    win_select(box);
    EndKey key = EndKey::none;
    while (key != EndKey::enter && key != EndKey::esc) {
        win_gotoxy(3, 2);
        key = edit_field(name, NAME_WIDTH, 0, video.normal_attr);
    }
    win_close(box);
    if (key == EndKey::esc)
        return "";
    const std::string typed = name;
    const std::size_t first = typed.find_first_not_of(' ');
    if (first == std::string::npos)
        return DEFAULT_NAME;
    return typed.substr(first, typed.find_last_not_of(' ') - first + 1);
}

bool exists(const std::string& path) {
    struct stat st;
    return lstat(path.c_str(), &st) == 0;
}

// Asks whether an existing file is to be replaced; Y or y replaces it.
bool replace_confirmed(const std::string& path) {
    const WinHandle box = win_open(8, 10, static_cast<int16_t>(MESSAGE_LINE + 2), 3, box_single, "",
                                   video.normal_attr, video.reverse_attr);
    win_puts(box, 2, 1, cut_to(path + " already exists.", MESSAGE_LINE).c_str());
    win_puts(box, 2, 3, "Replace it? Y replaces it, any other key keeps it.");
    win_select(box);
    char key = 0, ext = 0;
    read_key(&key, &ext);
    win_close(box);
    return key == 'Y' || key == 'y';
}

} // namespace

void save_as() {
    if (return_file_in_use())
        return;
    const std::string path = ask_name();
    if (path.empty() || (exists(path) && !replace_confirmed(path)))
        return;
    const std::string error = start_return_file(path);
    if (!error.empty()) {
        show_save_failure(path, error, {});
        return;
    }
    start_saving();
}
