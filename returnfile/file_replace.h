// Replacing a file's content so that a crash at any moment leaves either the old file or the new
// one, never a part: the bytes go to a temporary file in the same directory (created new, mode
// 0600), which is flushed and synced, renamed over the file, and the directory synced.
#pragma once

#include <string>
#include <string_view>

// Empty on success, otherwise the system's reason ("No space left on device"); the old file is
// then as it was.
std::string replace_file(const std::string& path, std::string_view bytes);
