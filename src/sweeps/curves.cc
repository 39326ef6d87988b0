#include "pinet/curves.h"

#include <algorithm>
#include <cmath>

#include "analysis/impedance.h"
#include "analysis/network.h"
#include "sweeps/sweep_blocks.h"

namespace pinet {

// As response_at at each frequency, the input side built once for both
// source resistances: the page draws these on every keystroke.
response_curves curves_at(const design_result& d, std::span<const double> f) {
  const element_values v = element_values_of(d);
  const double rin = d.inputs.Rin;
  const double Rload = d.inputs.Rload;
  const double v_load = abs(d.match.V_load);
  response_curves c;
  c.level_U.reserve(f.size());
  c.level_I.reserve(f.size());
  c.S11.reserve(f.size());
  // The input sides a block at a time in the sweeps' kernels, the same bits
  // as build_input_side at each frequency.
  const lane_kernels& k = widest_kernels();
  for (std::size_t first = 0; first < f.size(); first += kSweepBlock) {
    const int n = static_cast<int>(std::min<std::size_t>(kSweepBlock, f.size() - first));
    side_block sides;
    k.input_sides(v, f.data() + first, n, Rload, sides);
    for (int j = 0; j < n; ++j) {
      const input_side side = sides.at(j);
      c.level_U.push_back(20 * std::log10(abs(drive(side, d.match.E, rin, Rload).V_load) / v_load));
      c.level_I.push_back(abs(drive(side, d.match.E, 10 * rin, Rload).V_load));
      c.S11.push_back(reflection_magnitude(side.Zin, cplx{rin, 0.0}));
    }
  }
  // The I response is read against its largest load voltage over these frequencies.
  const double top = c.level_I.empty() ? 0 : *std::max_element(c.level_I.begin(), c.level_I.end());
  for (double& u : c.level_I) u = 20 * std::log10(u / top);
  return c;
}

}  // namespace pinet
