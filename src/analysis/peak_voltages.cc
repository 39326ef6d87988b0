#include "analysis/peak_voltages.h"

#include <numbers>

#include "analysis/network.h"

namespace pinet {

per_element<double> peak_voltages(const design_result& d) {
  const element_impedances z =
      elements_at_harmonic({d.synthesis.XC1, d.synthesis.XC2, d.synthesis.XL1, d.synthesis.XL2,
                            d.inputs.Q01, d.inputs.Q02},
                           1);
  const cplx by_index[4] = {z.C1, z.L1, z.C2, z.L2};
  per_element<double> peak{};
  for (int i = 0; i < 4; ++i) {
    peak[i] = std::numbers::sqrt2 * d.stresses[i].current * abs(by_index[i]);
  }
  return peak;
}

}  // namespace pinet
