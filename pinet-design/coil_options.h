// The options of the coils block (--coil and those that shape the
// windings), and how they go together.
#pragma once

#include <CLI/CLI.hpp>
#include <string>

#include "design_record.h"
#include "language.h"
#include "option_adder.h"

namespace pinet::designer {

// The coil options as typed; a number is given when its option is.
struct coil_command_line {
  std::string coil, turns = "any", core, q0 = "given";
  double former_mm = 0, wire_mm = 0, shape = 0, pitch_wires = 0, current_density = 0;
  double loss_w_cm2 = 0;
  CLI::Option* loss_given = nullptr;
  CLI::Option* former_given = nullptr;
  CLI::Option* wire_given = nullptr;
  CLI::Option* shape_given = nullptr;
  CLI::Option* pitch_given = nullptr;
  CLI::Option* density_given = nullptr;
  CLI::Option* turns_given = nullptr;
  CLI::Option* core_given = nullptr;
};

// Adds the options to the command line, with their help.
void add_coil_options(option_adder& cli, coil_command_line& c);

// The coils asked for (none without --coil), or the reason the options do
// not go together: a line for standard error.
struct coil_reading {
  std::optional<coils_request> request;
  std::string refusal;  // empty when the options go together
};

// q01_q02_given: whether --q01 or --q02 was typed.
coil_reading read_coil_request(const coil_command_line& c, bool q01_q02_given, language lang);

// The paragraph of the help on the coils: the sources and the accuracy.
std::string coil_help(language lang);

}  // namespace pinet::designer
