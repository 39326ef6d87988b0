#include "synthesis/l_section_residual.h"

#include <cmath>

#include "pinet/complex.h"

namespace pinet {

std::array<double, 2> l_section_residual(const std::array<double, 2>& x,
                                         const l_section_params& p) {
  const cplx zs{p.load_R + std::abs(x[0]) / p.series_Q, p.load_X + x[0]};
  const cplx zp{std::abs(x[1]) / p.shunt_Q, x[1]};
  const cplx z = (zs * zp) / (zs + zp);
  return {z.re - p.target_R, z.im - p.target_X};
}

}  // namespace pinet
