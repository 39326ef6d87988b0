#include "pipeline.h"

#include <gtest/gtest.h>

#include "support/fixed_design.h"

namespace pinet {
namespace {

design_state typical_design(double F_hz, double Pin) {
  design_state s = testing::typical_inputs();
  s.F = F_hz;
  s.Pin = Pin;
  return s;
}

TEST(Calculation, DisplayUnitsAndDerivedFigures) {
  design_state s = typical_design(7000000, 100);
  run_calculation(s);
  EXPECT_NEAR(s.C1, 92.515, 5e-4);  // pF
  EXPECT_NEAR(s.L1, 8.117, 5e-4);   // uH
  EXPECT_GT(s.C2, 186.824);         // merged with the L section's capacitor
  const element_stresses& st = s.stresses;
  EXPECT_EQ(s.total_loss, ((st[kC1].loss + st[kL1].loss) + st[kC2].loss) + st[kL2].loss);
  EXPECT_EQ(s.Pout, s.Pin - s.total_loss);
  EXPECT_EQ(s.efficiency, 100 * s.Pout / s.Pin);
  EXPECT_EQ(s.U_abs, s.U.re);
  EXPECT_NEAR(s.Pout, s.Uout_abs * s.Uout_abs / s.Rload, 1e-6 * s.Pout);
  EXPECT_LT(s.S11, 0.002);
}

TEST(Calculation, BandwidthsAroundF) {
  for (double F : {100000.0, 1800000.0, 7000000.0, 14000000.0, 50000000.0}) {
    SCOPED_TRACE(F);
    design_state s = typical_design(F, 100);
    run_calculation(s);
    // Response bands in kHz: wider than one step, narrower than the range.
    EXPECT_GT(s.band_U, 0.5);
    EXPECT_GT(s.band_I, 0.5);
    EXPECT_LT(s.band_U, 1.3 * F * 0.001);
    EXPECT_LT(s.band_I, 1.3 * F * 0.001);
    // A matched design reflects little at F, so its S11 dip holds F.
    EXPECT_LT(s.S11, 0.1);
    EXPECT_GT(s.band_S11, 0);
    EXPECT_LT(s.band_S11, 1.6 * F * 0.001);
  }
}

TEST(Calculation, BandwidthsDoNotDependOnPin) {
  design_state low = typical_design(14000000, 10);
  design_state high = typical_design(14000000, 2500);
  run_calculation(low);
  run_calculation(high);
  EXPECT_EQ(low.band_U, high.band_U);
  EXPECT_EQ(low.band_I, high.band_I);
  EXPECT_EQ(low.band_S11, high.band_S11);
  EXPECT_NEAR(low.KF_U, high.KF_U, 1e-9);
}

TEST(Calculation, NoS11BandShowsZeroNotTheEarlierWidth) {
  design_state s = typical_design(7000000, 100);
  run_calculation(s);
  ASSERT_GT(s.band_S11, 0);

  // At 112.5 kHz with Qn2 near 59 the S11 dip is narrower than the 500 Hz
  // grid step: no grid point lies below 0.1.
  s.F = 112507.94145464692;
  s.Rin = 899.05556401576098;
  s.Rload = 0.13937102870911974;
  s.Qn1 = 9.3508219430917912;
  s.Qn2 = 58.974048944733532;
  s.Q01 = 517.08817459734291;
  s.Q02 = 250.56009918531407;
  s.Pin = 10766.225558195116;
  run_calculation(s);
  EXPECT_LT(s.S11, 0.001);
  EXPECT_EQ(s.band_S11, 0);
}

}  // namespace
}  // namespace pinet
