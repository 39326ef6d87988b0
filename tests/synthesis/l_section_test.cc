#include "synthesis/l_section.h"

#include <gtest/gtest.h>

#include "analysis/figures_at_f.h"
#include "analysis/impedance.h"
#include "analysis/network.h"
#include "support/fixed_design.h"
#include "synthesis/pi_section.h"

namespace pinet {
namespace {

TEST(LSection, MergedCapacitorAndMatchAtF) {
  const design_inputs in = testing::typical_inputs();
  const pi_section pi = synthesize_pi_section(in);
  const double xc2pi = pi.elements.XC2;
  const double c2pi = pi.elements.C2;
  const l_section s = synthesize_l_section(in, pi);
  EXPECT_LT(s.trace.steps, 10);

  EXPECT_GT(s.XC2L, 0);
  EXPECT_LT(s.XC2, xc2pi);
  EXPECT_LT(s.XC2, s.XC2L);
  EXPECT_GT(s.C2, c2pi);
  EXPECT_NEAR(s.L2, s.XL2 / (in.F * 6.283185307179586), 1e-18);

  // The Pi section is synthesised with lossless capacitors; with C1 and its
  // own share of the middle capacitor lossless, synthesis and solver agree
  // on Rin + j0 exactly.
  const network_at_f x{pi.elements.XC1, s.XC2, pi.elements.XL1, s.XL2, in.Q01, in.Q02};
  element_impedances z = elements_at_harmonic(x, 1);
  z.C1 = {0, -x.XC1};
  z.C2 = parallel_rounded_to_single({0, -xc2pi}, {s.XC2L / 10000, -s.XC2L});
  const cplx ideal = build_input_side(z, in.Rload).Zin;
  EXPECT_NEAR(ideal.re, in.Rin, 1e-6 * in.Rin);
  EXPECT_NEAR(ideal.im, 0, 1e-6 * in.Rin);

  // With every capacitor at Q = 10000 the input still matches to 0.15 %.
  const port_reflection p = port_reflections(x, {in.Rin, in.Rload});
  EXPECT_NEAR(p.Zin.re, in.Rin, 0.0015 * in.Rin);
  EXPECT_NEAR(p.Zin.im, 0, 0.0015 * in.Rin);
  EXPECT_LT(p.S11, 0.001);
}

}  // namespace
}  // namespace pinet
