#include "whole_file.h"

#include <cerrno>
#include <cstdio>
#include <random>
#include <system_error>

namespace pinet::designer {

namespace fs = std::filesystem;

namespace {

// The links a path may go through before it is taken for a loop, as the
// systems that follow links count them.
constexpr int kMostLinks = 40;

// A name beside the file that no other run picks at the same time.
std::string temporary_name(const fs::path& path) {
  std::random_device random;
  char suffix[24];
  std::snprintf(suffix, sizeof suffix, ".%08x.tmp", static_cast<unsigned>(random()));
  return path.string() + suffix;
}

std::string reason_of(int error) {
  return std::generic_category().message(error);
}

// The text in the file, created or truncated; the reason when it cannot be
// written.
std::optional<std::string> write_file(const std::string& path, const std::string& text) {
  errno = 0;
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return reason_of(errno != 0 ? errno : EIO);
  const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
  const int write_error = errno;
  // Closing flushes: a full disk may show only here.
  const bool closed = std::fclose(file) == 0;
  const int close_error = errno;
  if (!written) return reason_of(write_error != 0 ? write_error : EIO);
  if (!closed) return reason_of(close_error != 0 ? close_error : EIO);
  return std::nullopt;
}

void remove_all(const std::vector<std::string>& paths) {
  for (const std::string& path : paths) {
    if (path.empty()) continue;
    std::error_code ignored;
    fs::remove(path, ignored);
  }
}

// How a file is written: through a temporary file, or directly.
struct file_plan {
  fs::path target;  // the resolved path
  bool direct = false;
  std::optional<fs::perms> mode;  // of the file it replaces
};

bool is_direct(fs::file_type type) {
  return type == fs::file_type::fifo || type == fs::file_type::character ||
         type == fs::file_type::block || type == fs::file_type::socket;
}

// The plan for one file; the reason when it cannot be written.
std::optional<std::string> plan_file(const std::string& path, file_plan& plan) {
  plan.target = resolved_path(path);
  std::error_code error;
  const fs::file_status status = fs::status(plan.target, error);
  // A file not there yet is made; a loop of links, or a folder that cannot
  // be searched, is an error here rather than a link replaced by a file.
  if (error && status.type() != fs::file_type::not_found) return error.message();
  // A folder in the way would fail only at its rename, after earlier files
  // were already in place.
  if (status.type() == fs::file_type::directory) return reason_of(EISDIR);
  plan.direct = is_direct(status.type());
  // The mode of the file replaced, but no set-user or set-group bit on a
  // file of a new owner.
  if (status.type() == fs::file_type::regular) plan.mode = status.permissions() & fs::perms::all;
  return std::nullopt;
}

}  // namespace

fs::path resolved_path(const std::string& path) {
  std::error_code error;
  fs::path current = fs::absolute(path, error);
  if (error) return fs::path(path).lexically_normal();
  for (int links = 0; links < kMostLinks; ++links) {
    if (!fs::is_symlink(fs::symlink_status(current, error))) {
      const fs::path resolved = fs::weakly_canonical(current, error);
      return error ? current.lexically_normal() : resolved;
    }
    const fs::path target = fs::read_symlink(current, error);
    if (error) break;
    current = target.is_absolute() ? target : current.parent_path() / target;
  }
  return fs::absolute(path, error).lexically_normal();
}

std::optional<file_error> write_whole_files(const std::vector<file_text>& files) {
  std::vector<file_plan> plans(files.size());
  std::vector<std::string> temporaries(files.size());
  auto fail = [&](const file_text& f, const std::string& reason) {
    remove_all(temporaries);
    return file_error{f.path, reason};
  };
  for (std::size_t i = 0; i < files.size(); ++i) {
    if (const std::optional<std::string> reason = plan_file(files[i].path, plans[i])) {
      return fail(files[i], *reason);
    }
    if (plans[i].direct) continue;
    const std::string temporary = temporary_name(plans[i].target);
    const std::optional<std::string> reason = write_file(temporary, files[i].text);
    if (reason) {
      remove_all({temporary});
      return fail(files[i], *reason);
    }
    temporaries[i] = temporary;
    if (plans[i].mode) {
      std::error_code error;
      fs::permissions(temporary, *plans[i].mode, fs::perm_options::replace, error);
      if (error) return fail(files[i], error.message());
    }
  }
  for (std::size_t i = 0; i < files.size(); ++i) {
    if (!plans[i].direct) continue;
    if (const std::optional<std::string> reason =
            write_file(plans[i].target.string(), files[i].text)) {
      return fail(files[i], *reason);
    }
  }
  for (std::size_t i = 0; i < files.size(); ++i) {
    if (plans[i].direct) continue;
    std::error_code error;
    fs::rename(temporaries[i], plans[i].target, error);
    if (error) {
      remove_all({temporaries.begin() + static_cast<std::ptrdiff_t>(i), temporaries.end()});
      return file_error{files[i].path, error.message()};
    }
    temporaries[i].clear();
  }
  return std::nullopt;
}

}  // namespace pinet::designer
