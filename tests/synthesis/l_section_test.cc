#include "synthesis/l_section.h"

#include <gtest/gtest.h>

#include "analysis/network.h"
#include "analysis/sub.h"
#include "analysis/sub1.h"
#include "support/fixed_design.h"
#include "synthesis/pi_section.h"

namespace pinet {
namespace {

TEST(LSection, MergedCapacitorAndMatchAtF) {
  design_state s = testing::typical_inputs();
  synthesize_pi_section(s);
  const double xc2pi = s.XC2;
  const double c2pi = s.C2;
  const sub_newton::newton_trace trace = synthesize_l_section(s);
  EXPECT_LT(trace.steps, 10);

  EXPECT_GT(s.XC2L, 0);
  EXPECT_LT(s.XC2, xc2pi);
  EXPECT_LT(s.XC2, s.XC2L);
  EXPECT_GT(s.C2, c2pi);
  EXPECT_NEAR(s.L2, s.XL2 / (s.F * 6.283185307179586), 1e-18);

  // The Pi section is synthesised with lossless capacitors; with C1 and its
  // own share of the middle capacitor lossless, synthesis and solver agree
  // on Rin + j0 exactly.
  element_impedances z = elements_at_harmonic(s.XC1, s.XC2, s.XL1, s.XL2, s.Q01, s.Q02, 1);
  z.C1 = {0, -s.XC1};
  z.C2 = sub::parall({0, -xc2pi}, {s.XC2L / 10000, -s.XC2L});
  const cplx ideal = build_input_side(z, s.Rload).Zin;
  EXPECT_NEAR(ideal.re, s.Rin, 1e-6 * s.Rin);
  EXPECT_NEAR(ideal.im, 0, 1e-6 * s.Rin);

  // With every capacitor at Q = 10000 the input still matches to 0.15 %.
  double S11, S22;
  cplx zin;
  sub1::s11s22(s.Q01, s.Q02, s.XC1, s.XC2, s.XL1, s.XL2, s.Rin, s.Rload, S11, S22, zin);
  EXPECT_NEAR(zin.re, s.Rin, 0.0015 * s.Rin);
  EXPECT_NEAR(zin.im, 0, 0.0015 * s.Rin);
  EXPECT_LT(S11, 0.001);
}

}  // namespace
}  // namespace pinet
