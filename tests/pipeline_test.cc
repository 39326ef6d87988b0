#include "pipeline.h"

#include <gtest/gtest.h>

#include "pinet/design.h"
#include "support/fixed_design.h"

namespace pinet {
namespace {

design_inputs typical_design(double F_hz, double Pin) {
  design_inputs in = testing::typical_inputs();
  in.F = F_hz;
  in.Pin = Pin;
  return in;
}

TEST(Calculation, DerivedFigures) {
  const design_result r = design(typical_design(7000000, 100));
  EXPECT_NEAR(r.C1, 92.515e-12, 5e-16);  // F
  EXPECT_NEAR(r.L1, 8.117e-6, 5e-10);    // H
  EXPECT_GT(r.C2, 186.824e-12);          // merged with the L section's capacitor
  EXPECT_FALSE(r.Qn1_raised);
  EXPECT_EQ(r.Qn1, 12);
  const element_stresses& st = r.stresses;
  EXPECT_EQ(r.total_loss, ((st[element_index::C1].loss + st[element_index::L1].loss) +
                           st[element_index::C2].loss) +
                              st[element_index::L2].loss);
  EXPECT_EQ(r.Pout, r.inputs.Pin - r.total_loss);
  EXPECT_EQ(r.efficiency, 100 * r.Pout / r.inputs.Pin);
  EXPECT_EQ(r.U_abs, r.U.re);
  EXPECT_NEAR(r.Pout, r.Uout_abs * r.Uout_abs / r.inputs.Rload, 1e-6 * r.Pout);
  EXPECT_LT(r.S11, 0.002);
}

TEST(Calculation, BandwidthsAroundF) {
  for (double F : {100000.0, 1800000.0, 7000000.0, 14000000.0, 50000000.0}) {
    SCOPED_TRACE(F);
    const design_result r = design(typical_design(F, 100));
    // Response bands in Hz: wider than one step, narrower than the range.
    EXPECT_GT(r.band_U, 500);
    EXPECT_GT(r.band_I, 500);
    EXPECT_LT(r.band_U, 1.3 * F);
    EXPECT_LT(r.band_I, 1.3 * F);
    // A matched design reflects little at F, so its S11 dip holds F.
    EXPECT_LT(r.S11, 0.1);
    EXPECT_GT(r.band_S11, 0);
    EXPECT_LT(r.band_S11, 1.6 * F);
  }
}

TEST(Calculation, BandwidthsDoNotDependOnPin) {
  const design_result low = design(typical_design(14000000, 10));
  const design_result high = design(typical_design(14000000, 2500));
  EXPECT_EQ(low.band_U, high.band_U);
  EXPECT_EQ(low.band_I, high.band_I);
  EXPECT_EQ(low.band_S11, high.band_S11);
  EXPECT_NEAR(low.KF_U, high.KF_U, 1e-9);
}

TEST(Calculation, NoS11BandGivesZero) {
  // At 112.5 kHz with Qn2 near 59 the S11 dip is narrower than the 500 Hz
  // grid step: no grid point lies below 0.1.
  const design_result r = design({.F = 112507.94145464692,
                                  .Rin = 899.05556401576098,
                                  .Rload = 0.13937102870911974,
                                  .Qn1 = 9.3508219430917912,
                                  .Qn2 = 58.974048944733532,
                                  .Q01 = 517.08817459734291,
                                  .Q02 = 250.56009918531407,
                                  .Pin = 10766.225558195116});
  EXPECT_LT(r.S11, 0.001);
  EXPECT_EQ(r.band_S11, 0);
}

TEST(Calculation, RaisedQn1IsUsedAndReported) {
  design_inputs in = testing::typical_inputs();
  in.Qn1 = 5;
  in.Rin = 100000;
  in.Rload = 0.1;
  in.Qn2 = 1;
  const design_result r = design(in);
  EXPECT_TRUE(r.Qn1_raised);
  EXPECT_EQ(r.inputs.Qn1, 5);
  EXPECT_EQ(r.Qn1, 1.11 * static_cast<double>(r.Qcrit));
  EXPECT_GT(r.Qn1, 1.1 * r.Qcrit);
}

}  // namespace
}  // namespace pinet
