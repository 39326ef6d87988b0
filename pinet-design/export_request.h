// What the command line asks to export.
#pragma once

#include <optional>
#include <ostream>
#include <string>

#include "command_line.h"
#include "pinet/exports.h"

namespace pinet::designer {

// The files of --spice, --touchstone and --sweep-csv (an empty path is a file
// not asked for), the sweep of --sweep and the reference of --z0.
struct export_request {
  std::string spice;
  std::string touchstone;
  std::string sweep_csv;
  std::optional<sweep_range> sweep;  // Hz; none: the default, and no sweep in the netlist
  double z0 = 50;
};

bool wants_exports(const export_request& request);

// The request of the command line; none, after a message to err, when
// --sweep or --z0 cannot be read or is given without a file it applies to.
std::optional<export_request> read_export_request(const command_line& cl, std::ostream& err);

}  // namespace pinet::designer
