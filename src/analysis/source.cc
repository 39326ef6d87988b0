#include "analysis/source.h"

#include <cmath>

namespace pinet {

source source_from_power(double rin, double pin, const cplx& zin) {
  const double i = std::sqrt(pin / zin.re);
  const double re = zin.re * i;
  const double im = zin.im * i;
  source s;
  s.V_in = {std::sqrt(re * re + im * im), 0.0};
  const cplx iin = s.V_in / zin;
  s.E = (zin + cplx{rin, 0.0}) * iin;
  return s;
}

}  // namespace pinet
