#include "exports/two_port.h"

#include <gtest/gtest.h>

#include "pinet/exports.h"
#include "pinet/response.h"
#include "support/fixed_design.h"

namespace pinet {
namespace {

// Port 2 ended in Rload: the reflection at port 1 gives the input impedance,
// which must be the network's own at every frequency and for any z0.
TEST(TwoPort, EndedInTheLoadShowsTheInputImpedance) {
  const design_result d = testing::fixed_design();
  const cplx one{1, 0};
  for (double z0 : {50.0, 2000.0, 0.5}) {
    const cplx r{z0, 0};
    const cplx gamma_load = (cplx{d.inputs.Rload, 0} - r) / (cplx{d.inputs.Rload, 0} + r);
    const sweep_range sweep = default_sweep(d.inputs.F);
    for (int i = 0; i < sweep.points; i += 50) {
      const double f = sweep_frequency(sweep, i);
      const s_parameters s = two_port_at(d, f, z0);
      const cplx gamma_in = s.S11 + s.S12 * s.S21 * gamma_load / (one - s.S22 * gamma_load);
      const cplx zin = r * (one + gamma_in) / (one - gamma_in);
      const cplx expected = response_at(d, f).Zin;
      // The library's analysis rounds each parallel combination to single
      // precision.
      EXPECT_NEAR(abs(zin - expected) / abs(expected), 0, 3e-7) << "z0 " << z0 << ", f " << f;
      EXPECT_NEAR(abs(s.S12 - s.S21), 0, 1e-13) << f;
    }
  }
}

}  // namespace
}  // namespace pinet
