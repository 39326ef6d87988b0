#include "analysis/sub.h"

#include <cmath>

namespace pinet::sub {

cplx parall(const cplx& z1, const cplx& z2) {
  const cplx z = (z1 * z2) / (z1 + z2);
  return {round_to_single(z.re), round_to_single(z.im)};
}

void s11sub(const cplx& z1, const cplx& z2, double& s) { s = abs((z2 - z1) / (z2 + z1)); }

void uvhoda(const double& rin, const double& pin, const cplx& zin, cplx& e, cplx& u) {
  const double i = std::sqrt(pin / zin.re);
  const double re = zin.re * i;
  const double im = zin.im * i;
  u = {std::sqrt(re * re + im * im), 0.0};
  const cplx iin = u / zin;
  e = (zin + cplx{rin, 0.0}) * iin;
}

}  // namespace pinet::sub
