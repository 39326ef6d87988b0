// The command line of the designer, read with CLI11.
#pragma once

#include <array>
#include <optional>
#include <ostream>
#include <string>

#include "design_plan.h"
#include "language.h"
#include "optimise_options.h"
#include "output.h"
#include "parts_options.h"
#include "pinet/request.h"

namespace pinet::designer {

struct command_line {
  std::array<std::string, kOptionCount> values;  // --freq ... --pin as typed
  output_format format = output_format::table;
  language lang = language::en;
  bool skip_invalid = false;
  unsigned threads = 1;  // for a run of many designs
  // The exports, as typed: files, the sweep in MHz and the reference of the
  // Touchstone file (empty when not given).
  std::string spice, touchstone, sweep_csv, sweep, z0;
  block_requests blocks;      // the opt-in blocks asked for, with their options
  optimise_request optimise;  // --optimise and its limits, as typed
  parts_options_text parts;   // as typed
};

// Either a command line to run, or the status to exit with: 0 after --help
// or --version (written to out), 2 after an error (written to err). Without
// --lang, the help, messages and labels are in unless_asked.
struct command_line_outcome {
  std::optional<command_line> run;
  int status = 0;
};

command_line_outcome read_command_line(int argc, const char* const* argv, std::ostream& out,
                                       std::ostream& err, language unless_asked);

}  // namespace pinet::designer
