#include <algorithm>
#include <limits>

#include "pinet/optimise.h"

namespace pinet {

std::optional<double> required_suppression_dB(const optimise_problem& problem, int n, double F,
                                              double Pout) {
  std::optional<double> required = n == 2 ? problem.limits.min_KF2_dB : problem.limits.min_KF3_dB;
  if (problem.spurious) {
    // No output power, no row: nothing can meet the rule.
    const spurious_row* row = Pout > 0 ? spurious_row_for(*problem.spurious, F, Pout) : nullptr;
    const double rule = row == nullptr
                            ? std::numeric_limits<double>::infinity()
                            : spurious_attenuation_dB(*problem.spurious, F, Pout) +
                                  (n == 2 ? problem.pa_H2_dBc : problem.pa_H3_dBc).value_or(0);
    required = required ? std::max(*required, rule) : rule;
  }
  return required;
}

}  // namespace pinet
