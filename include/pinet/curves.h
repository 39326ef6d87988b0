/// \file
/// The frequency responses of a finished design, for plotting them.
#pragma once

#include <span>
#include <vector>

#include "pinet/result.h"

namespace pinet {

/// The responses at a list of frequencies, one entry per frequency. The
/// levels are those whose -1 dB bands the sweeps measure.
struct response_curves {
  std::vector<double> level_U;  ///< dB, 20*log10(|V_load(f)|/|V_load|), source Rin
  std::vector<double> level_I;  ///< dB, 20*log10(|V_load(f)|/max), source 10*Rin, max over f
  std::vector<double> S11;      ///< |S11| against Rin
};

/// f in Hz, any order.
response_curves curves_at(const design_result& d, std::span<const double> f);

}  // namespace pinet
