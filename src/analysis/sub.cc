#include "analysis/sub.h"

#include <cmath>

namespace pinet::sub {

void uvhoda(const double& rin, const double& pin, const cplx& zin, cplx& e, cplx& u) {
  const double i = std::sqrt(pin / zin.re);
  const double re = zin.re * i;
  const double im = zin.im * i;
  u = {std::sqrt(re * re + im * im), 0.0};
  const cplx iin = u / zin;
  e = (zin + cplx{rin, 0.0}) * iin;
}

}  // namespace pinet::sub
