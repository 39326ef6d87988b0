// The options of the optimiser (--optimise and its limits), as typed: they
// are read into a problem once the whole command line is known.
#pragma once

#include <CLI/CLI.hpp>
#include <string>

#include "language.h"
#include "option_adder.h"

namespace pinet::designer {

struct optimise_request {
  bool asked = false;     // --optimise was given
  std::string objective;  // loss, kf2, band or peak-v; empty for loss
  std::string min_kf2, min_kf3, min_band_kHz, max_s11, min_c1_pF, max_c2_pF, max_peak_v,
      min_efficiency;
  std::string spurious;  // us or itu; empty for none
  std::string drive;     // Rin, 10Rin or both; empty for the default
  std::string pa_h2, pa_h3;

  // Whether an option of the optimiser other than --optimise was given.
  bool any_option() const;
};

// Whether the words of the command line ask for the optimiser, looked up
// before parsing: then --qn1 and --qn2 are not required.
bool optimise_in(int argc, const char* const* argv);

// Adds the optimiser's options, in their own group of the help.
void add_optimise_options(option_adder& cli, optimise_request& request);

}  // namespace pinet::designer
