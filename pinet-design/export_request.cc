#include "export_request.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <iterator>
#include <stdexcept>
#include <system_error>

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "export_messages.h"
#include "pinet/number_text.h"
#include "whole_file.h"

namespace pinet::designer {

namespace {

// A positive, finite number and nothing else.
std::optional<double> positive_number(const std::string& text) {
  double value = 0;
  if (!read_decimal(text, value) || !(value > 0) || !std::isfinite(value)) return std::nullopt;
  return value;
}

// Standard output under another name (/dev/stdout, /proc/self/fd/1, or the
// file it is redirected to): the same file, by device and inode. Such an
// export is standard output, so it is written there and not replaced by a
// rename, and the design is then not shown beside it. Windows gives no
// inodes to compare, and has no such names.
bool names_standard_output(const std::string& path) {
#ifdef _WIN32
  (void)path;
  return false;
#else
  struct stat named {};
  struct stat out {};
  return ::stat(path.c_str(), &named) == 0 && ::fstat(STDOUT_FILENO, &out) == 0 &&
         named.st_dev == out.st_dev && named.st_ino == out.st_ino;
#endif
}

std::string as_output(const std::string& path) {
  return !path.empty() && path != kStandardOutput && names_standard_output(path)
             ? std::string(kStandardOutput)
             : path;
}

// An export's option and its file.
struct named_file {
  std::string_view option;
  const std::string* path;
};

// Whether two names reach one file: the same path once its links are
// resolved, whether the file exists yet or not, or, where it exists already,
// the same file by another name (a hard link).
bool same_file(const std::string& a, const std::string& b) {
  if (resolved_path(a) == resolved_path(b)) return true;
  std::error_code error;
  // False, with an error, unless both exist.
  return std::filesystem::equivalent(a, b, error) && !error;
}

// The first clash of the exports' files, after a message to err.
bool files_clash(const export_request& r, language lang, std::ostream& err) {
  const named_file files[] = {{"--spice", &r.spice},
                              {"--touchstone", &r.touchstone},
                              {"--sweep-csv", &r.sweep_csv},
                              {"--sheet", &r.sheet}};
  for (std::size_t i = 0; i < std::size(files); ++i) {
    for (std::size_t j = i + 1; j < std::size(files); ++j) {
      const std::string& a = *files[i].path;
      const std::string& b = *files[j].path;
      if (a.empty() || b.empty()) continue;
      const bool to_stdout = a == kStandardOutput && b == kStandardOutput;
      if (to_stdout || (a != kStandardOutput && b != kStandardOutput && same_file(a, b))) {
        err << same_file_line(files[i].option, a, files[j].option, b, to_stdout, lang) << "\n";
        return true;
      }
    }
  }
  return false;
}

}  // namespace

bool wants_exports(const export_request& request) {
  return !request.spice.empty() || !request.touchstone.empty() || !request.sweep_csv.empty();
}

std::optional<export_request> read_export_request(const command_line& cl, std::ostream& err) {
  export_request request;
  request.spice = as_output(cl.spice);
  request.touchstone = as_output(cl.touchstone);
  request.sweep_csv = as_output(cl.sweep_csv);
  request.sheet = as_output(cl.sheet);
  if (files_clash(request, cl.lang, err)) return std::nullopt;
  if (!cl.sweep.empty()) {
    try {
      // MHz to Hz as the dialogue converts F.
      request.sweep = parse_sweep(cl.sweep, 1000000);
    } catch (const std::invalid_argument&) {
      err << sweep_error_line(cl.sweep, cl.lang) << "\n";
      return std::nullopt;
    }
  }
  if (!cl.z0.empty()) {
    const std::optional<double> z0 = positive_number(cl.z0);
    if (!z0) {
      err << z0_error_line(cl.z0, cl.lang) << "\n";
      return std::nullopt;
    }
    request.z0 = *z0;
  }
  return request;
}

}  // namespace pinet::designer
