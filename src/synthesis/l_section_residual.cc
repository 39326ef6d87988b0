#include "synthesis/l_section_residual.h"

#include <cmath>

#include "pinet/complex.h"

namespace pinet {

void l_section_residual(const int& /*n*/, const double* x, double* f, const double* params) {
  const cplx zs{params[kLoadR] + std::abs(x[0]) / params[kSeriesQ], params[kLoadX] + x[0]};
  const cplx zp{std::abs(x[1]) / params[kShuntQ], x[1]};
  const cplx z = (zs * zp) / (zs + zp);
  f[0] = z.re - params[kTargetR];
  f[1] = z.im - params[kTargetX];
}

}  // namespace pinet
