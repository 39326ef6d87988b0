// Files written whole or not at all: each regular file through a temporary
// file beside it, renamed into place only once every one of them is complete;
// a device or a named pipe written directly, never replaced.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace pinet::designer {

struct file_text {
  std::string path;
  std::string text;
};

// A file that could not be written, and why.
struct file_error {
  std::string path;
  std::string reason;
};

// The file a path writes: its symbolic links followed (a dangling one to the
// file it names), then made absolute and normal with the links of its folders
// resolved, whether or not the file exists yet. The path itself, made
// absolute, when it cannot be resolved (a loop of links).
std::filesystem::path resolved_path(const std::string& path);

// Writes every file or, on the first failure, none of them (except when a
// rename fails after others have been made, which nothing checked beforehand
// foresees). A regular file, or a link to one, is replaced by a new file of
// the same mode (the link stays, pointing to it); another name of the file
// (a hard link) keeps the old text. A device, a named pipe or a socket is
// opened and written as it stands, after every temporary file is complete
// and before any is renamed.
std::optional<file_error> write_whole_files(const std::vector<file_text>& files);

}  // namespace pinet::designer
