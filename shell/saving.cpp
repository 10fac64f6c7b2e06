// Saving the return file from the program on the terminal (see saving.h).
#include "shell/saving.h"

#include "editor/screen_editor.h"
#include "returnfile/return_store.h"
#include "shell/message_box.h"
#include "window/terminal.h"

namespace {

// With twenty warnings, the box lists the first 14 and ends with the line "  and 6 more".
constexpr std::size_t WARNINGS_SHOWN = 14;

// The reason of the latest failed save, shown by the closing line. A later good save leaves it
// set, but saving_status_line checks return_file_up_to_date first, so the reason appears only
// while changes are unsaved.
std::string last_failure;

// Before the program ends on a signal or a lost terminal: no box, nobody to read it.
void save_quietly() {
    save_return_file();
}

} // namespace

void start_saving() {
    // From here on, every field that is left saves the return and shows a box on failure. An
    // ending on a signal or a lost terminal saves once more, without a box.
    on_field_left(save_and_report);
    terminal_on_ending(save_quietly);
}

void save_and_report() {
    if (!return_file_in_use())
        return;
    // An empty answer means the file was saved or nothing needed saving; both cases end here
    // without a box.
    const std::string error = save_return_file();
    if (error.empty())
        return;
    last_failure = error;
    show_save_failure(return_file_path(), error,
                      {"The file stays as it was; KORVA tries again after the", "next field."});
}

void show_save_failure(const std::string& path, const std::string& error,
                       const std::vector<std::string>& afterwards) {
    // The box opens with a blank line, then the path and the reason, each cut to 62 characters.
    // The caller's lines follow, and then the key prompt.
    std::vector<std::string> lines = {
        "",
        cut_to("The return could not be saved in " + path + ":", MESSAGE_LINE),
        cut_to(error, MESSAGE_LINE),
    };
    lines.insert(lines.end(), afterwards.begin(), afterwards.end());
    lines.insert(lines.end(), {"", PRESS_ANY_KEY_LINE, ""});
    message_box(8, 9, lines, true);
}

std::string saving_status_line() {
    if (!return_file_in_use())
        return "";
    if (return_file_up_to_date())
        return "Your return is saved in " + return_file_path() + ".";
    return "The last changes are NOT saved in " + return_file_path() + ": " + last_failure;
}

void show_load_warnings(const std::vector<LoadWarning>& warnings) {
    if (warnings.empty())
        return;
    std::vector<std::string> lines = {
        "",
        cut_to("These entries of " + return_file_path() + " stay as they were typed,",
               MESSAGE_LINE),
        "although their checks would not accept them:",
        "",
    };
    for (std::size_t i = 0; i < warnings.size() && i < WARNINGS_SHOWN; ++i) {
        const LoadWarning& w = warnings[i];
        lines.push_back(
            cut_to(std::string("  ") + w.field->key + ": " + w.check_text, MESSAGE_LINE));
    }
    if (warnings.size() > WARNINGS_SHOWN)
        lines.push_back("  and " + std::to_string(warnings.size() - WARNINGS_SHOWN) + " more");
    lines.insert(lines.end(), {"", PRESS_ANY_KEY_LINE, ""});
    message_box(8, 2, lines, true);
}
