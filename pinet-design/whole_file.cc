#include "whole_file.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <random>
#include <system_error>

namespace pinet::designer {

namespace {

// A name beside the file that no other run picks at the same time.
std::string temporary_name(const std::string& path) {
  std::random_device random;
  char suffix[24];
  std::snprintf(suffix, sizeof suffix, ".%08x.tmp", static_cast<unsigned>(random()));
  return path + suffix;
}

std::string reason_of(int error) {
  return std::generic_category().message(error);
}

// The text in a new file; the reason when it cannot be written.
std::optional<std::string> write_file(const std::string& path, const std::string& text) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return reason_of(errno);
  const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
  const int write_error = errno;
  // Closing flushes: a full disk may show only here.
  const bool closed = std::fclose(file) == 0;
  const int close_error = errno;
  if (!written) return reason_of(write_error);
  if (!closed) return reason_of(close_error);
  return std::nullopt;
}

void remove_all(const std::vector<std::string>& paths) {
  for (const std::string& path : paths) {
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
  }
}

}  // namespace

std::optional<file_error> write_whole_files(const std::vector<file_text>& files) {
  std::vector<std::string> temporaries;
  for (const file_text& f : files) {
    // A folder in the way would fail only at its rename, after earlier files
    // were already in place.
    std::error_code ignored;
    if (std::filesystem::is_directory(f.path, ignored)) {
      remove_all(temporaries);
      return file_error{f.path, reason_of(EISDIR)};
    }
    const std::string temporary = temporary_name(f.path);
    if (const std::optional<std::string> reason = write_file(temporary, f.text)) {
      remove_all(temporaries);
      remove_all({temporary});
      return file_error{f.path, *reason};
    }
    temporaries.push_back(temporary);
  }
  for (std::size_t i = 0; i < files.size(); ++i) {
    std::error_code error;
    std::filesystem::rename(temporaries[i], files[i].path, error);
    if (error) {
      remove_all({temporaries.begin() + static_cast<std::ptrdiff_t>(i), temporaries.end()});
      return file_error{files[i].path, error.message()};
    }
  }
  return std::nullopt;
}

}  // namespace pinet::designer
