#include "synthesis/calc.h"

#include <cmath>

#include "synthesis/constants.h"

namespace pinet::calc {

float qkritich(const double& r1, const double& r2, const double& k) {
  // k times the ratio of the larger to the smaller resistance, minus 1.
  const double a = r1 < r2 ? k / (r1 / r2) - 1 : (r1 / r2) * k - 1;
  if (a <= 1) return 1.0f;
  return static_cast<float>(std::sqrt(a));
}

void element2(const double& Rin, const double& Rmid, const double& k, const double& ratio,
              const double& Qn1, const double& F, double& C1, double& C2, double& L1, double& XC1,
              double& XC2, double& XL1) {
  XC2 =
      (Rin - k * Rmid) / (std::sqrt(ratio * (1 + Qn1 * Qn1 + k * k) / k - ratio * ratio - 1) - Qn1);
  XC1 = Rin * XC2 / (Qn1 * XC2 - k * Rmid);
  XL1 = Qn1 * (XC2 * XC2 * Rmid) / (k * (XC2 * XC2 + Rmid * Rmid));
  L1 = XL1 / (kTwoPi * F);
  C1 = 1 / ((kTwoPi * F) * XC1);
  C2 = 1 / ((kTwoPi * F) * XC2);
}

}  // namespace pinet::calc
