// What the command line asks to export.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "command_line.h"
#include "pinet/exports.h"

namespace pinet::designer {

// The name of standard output among the files, as the usual convention has it.
inline constexpr std::string_view kStandardOutput = "-";

// The files of --spice, --touchstone and --sweep-csv (an empty path is a file
// not asked for, kStandardOutput standard output), the sweep of --sweep and
// the reference of --z0.
struct export_request {
  std::string spice;
  std::string touchstone;
  std::string sweep_csv;
  std::string sheet;                 // the build sheet (build_sheet_file.h)
  std::optional<sweep_range> sweep;  // Hz; none: the default, and no sweep in the netlist
  double z0 = 50;
};

bool wants_exports(const export_request& request);

// The request of the command line; none, after a message to err, when
// --sweep or --z0 cannot be read or is given without a file it applies to,
// when two exports name the same file (the same path once its links are
// resolved, existing or not, or one existing file by two names) or when more
// than one goes to standard output.
std::optional<export_request> read_export_request(const command_line& cl, std::ostream& err);

}  // namespace pinet::designer
