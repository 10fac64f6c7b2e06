// Replacing a file's content so that a crash at any moment leaves either the old file or the new
// one, never a part, and so that the new one is its owner's alone (return files and printouts
// hold Social Security numbers): the bytes go to a temporary file beside the file, created new
// with mode 0600, which is flushed and synced, renamed over the file, and the directory synced.
// A symbolic link keeps pointing at the new file: the file it names is the one replaced.
#pragma once

#include <string>
#include <string_view>

// Empty on success, otherwise why not ("No space left on device", "not a regular file"); the
// old file is then as it was, and no temporary file is left.
std::string replace_file(const std::string& path, std::string_view bytes);

// The directory a file at path is in, or would be created in: "." for a bare name.
std::string directory_of(const std::string& path);
