#include "analysis/harmonic_suppression.h"

#include <cmath>

#include "analysis/network.h"

namespace pinet {

namespace {

cplx parallel(cplx z1, cplx z2) {
  return (z1 * z2) / (z1 + z2);
}

// The load voltage at harmonic n: the steps of drive() with a parallel
// combination that keeps double precision.
cplx load_voltage(const design_result& d, double n, double rs) {
  const element_impedances z =
      elements_at_harmonic({d.synthesis.XC1, d.synthesis.XC2, d.synthesis.XL1, d.synthesis.XL2,
                            d.inputs.Q01, d.inputs.Q02},
                           n);
  const cplx rload{d.inputs.Rload, 0.0};
  const cplx za = rload + z.L2;
  const cplx zb = parallel(za, z.C2);
  const cplx zc = zb + z.L1;
  const cplx zin = parallel(zc, z.C1);
  const cplx v1 = d.match.E / (cplx{rs, 0.0} + zin) * zin;
  const cplx v2 = v1 / zc * zb;
  return v2 / za * rload;
}

}  // namespace

double harmonic_suppression(const design_result& d, double n, double rs) {
  return 20 * std::log10(abs(load_voltage(d, 1, rs) / load_voltage(d, n, rs)));
}

}  // namespace pinet
