#include "synthesis/pi_formulas.h"

#include <cmath>

#include "synthesis/constants.h"

namespace pinet {

float critical_q(double r1, double r2, double k) {
  // k times the ratio of the larger to the smaller resistance, minus 1.
  const double a = r1 < r2 ? k / (r1 / r2) - 1 : (r1 / r2) * k - 1;
  if (a <= 1) return 1.0f;
  return static_cast<float>(std::sqrt(a));
}

pi_elements pi_reactances(const pi_problem& p) {
  const double Rin = p.Rin, Rmid = p.Rmid, k = p.k, ratio = p.ratio, Qn1 = p.Qn1;
  pi_elements e;
  e.XC2 =
      (Rin - k * Rmid) / (std::sqrt(ratio * (1 + Qn1 * Qn1 + k * k) / k - ratio * ratio - 1) - Qn1);
  e.XC1 = Rin * e.XC2 / (Qn1 * e.XC2 - k * Rmid);
  e.XL1 = Qn1 * (e.XC2 * e.XC2 * Rmid) / (k * (e.XC2 * e.XC2 + Rmid * Rmid));
  e.L1 = e.XL1 / (kTwoPi * p.F);
  e.C1 = 1 / ((kTwoPi * p.F) * e.XC1);
  e.C2 = 1 / ((kTwoPi * p.F) * e.XC2);
  return e;
}

}  // namespace pinet
