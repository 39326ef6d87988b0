// Files written whole or not at all: each through a temporary file in its
// own folder, renamed into place only once every one of them is complete.
#pragma once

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

// Writes every file, replacing any of the same name, or, on the first
// failure, none of them (except when a rename fails after others have been
// made, which nothing checked beforehand foresees).
std::optional<file_error> write_whole_files(const std::vector<file_text>& files);

}  // namespace pinet::designer
