// Putting a whole new file in place of another, readable by its owner only.
#pragma once

#include <string>
#include <string_view>

// Writes bytes to a new file of mode 0600 in the directory of path (the target of path when it is
// a symbolic link), flushes it to the disk and renames it over that path. False, with nothing
// changed and no file left behind, when any step fails or what is at path is not a plain file.
bool replace_file_privately(const std::string& path, std::string_view bytes);
