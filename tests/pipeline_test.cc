#include "design/pipeline.h"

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
  EXPECT_NEAR(r.elements.C1, 92.515e-12, 5e-16);  // F
  EXPECT_NEAR(r.elements.L1, 8.117e-6, 5e-10);    // H
  EXPECT_GT(r.elements.C2, 186.824e-12);          // merged with the L section's capacitor
  EXPECT_FALSE(r.synthesis.Qn1_raised);
  EXPECT_EQ(r.synthesis.Qn1, 12);
  const element_stresses& st = r.stresses;
  EXPECT_EQ(r.power.loss, ((st[element_index::C1].loss + st[element_index::L1].loss) +
                           st[element_index::C2].loss) +
                              st[element_index::L2].loss);
  EXPECT_EQ(r.power.Pout, r.inputs.Pin - r.power.loss);
  EXPECT_EQ(r.power.efficiency, 100 * r.power.Pout / r.inputs.Pin);
  EXPECT_EQ(abs(r.match.V_in), r.match.V_in.re);
  EXPECT_NEAR(r.power.Pout, abs(r.match.V_load) * abs(r.match.V_load) / r.inputs.Rload,
              1e-6 * r.power.Pout);
  EXPECT_LT(r.match.S11, 0.002);
}

TEST(Calculation, BandwidthsAroundF) {
  for (double F : {100000.0, 1800000.0, 7000000.0, 14000000.0, 50000000.0}) {
    SCOPED_TRACE(F);
    const design_result r = design(typical_design(F, 100));
    // Response bands in Hz: wider than one step, narrower than the range.
    EXPECT_GT(r.bands.U, 500);
    EXPECT_GT(r.bands.I, 500);
    EXPECT_LT(r.bands.U, 1.3 * F);
    EXPECT_LT(r.bands.I, 1.3 * F);
    // A matched design reflects little at F, so its S11 dip holds F.
    EXPECT_LT(r.match.S11, 0.1);
    EXPECT_GT(r.bands.S11, 0);
    EXPECT_LT(r.bands.S11, 1.6 * F);
  }
}

TEST(Calculation, BandwidthsDoNotDependOnPin) {
  const design_result low = design(typical_design(14000000, 10));
  const design_result high = design(typical_design(14000000, 2500));
  EXPECT_EQ(low.bands.U, high.bands.U);
  EXPECT_EQ(low.bands.I, high.bands.I);
  EXPECT_EQ(low.bands.S11, high.bands.S11);
  EXPECT_NEAR(low.harmonics.KF_U, high.harmonics.KF_U, 1e-9);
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
  EXPECT_LT(r.match.S11, 0.001);
  EXPECT_EQ(r.bands.S11, 0);
}

TEST(Calculation, RaisedQn1IsUsedAndReported) {
  design_inputs in = testing::typical_inputs();
  in.Qn1 = 5;
  in.Rin = 100000;
  in.Rload = 0.1;
  in.Qn2 = 1;
  const design_result r = design(in);
  EXPECT_TRUE(r.synthesis.Qn1_raised);
  EXPECT_EQ(r.inputs.Qn1, 5);
  EXPECT_EQ(r.synthesis.Qn1, 1.11 * static_cast<double>(r.synthesis.Qcrit));
  EXPECT_GT(r.synthesis.Qn1, 1.1 * r.synthesis.Qcrit);
}

}  // namespace
}  // namespace pinet
