#include "synthesis/pi_formulas.h"

#include <gtest/gtest.h>

#include <cmath>

#include "pinet/inputs.h"
#include "support/fixed_design.h"
#include "synthesis/pi_section.h"

namespace pinet {
namespace {

// Rin/Rload = 1000 with Qn1 = 5 typed: below the limit, so the Pi section
// raises it.
design_inputs low_qn1_design() {
  design_inputs s = testing::typical_inputs();
  s.Rin = 100000;
  s.Rload = 100;
  s.Qn2 = 5;
  s.Qn1 = 5;
  s.Q01 = 100;
  return s;
}

TEST(PiSection, TypicalDesign) {
  const pi_section s = synthesize_pi_section(testing::typical_inputs());
  EXPECT_DOUBLE_EQ(s.k, 0.94);
  EXPECT_DOUBLE_EQ(s.Rmid, 500);
  EXPECT_NEAR(s.Qcrit, 1.6613, 5e-5);
  EXPECT_EQ(s.Qn1, 12);  // no raise
  EXPECT_FALSE(s.raised);
  EXPECT_NEAR(s.elements.XC2, 121.699, 5e-4);
  EXPECT_NEAR(s.elements.XC1, 245.760, 5e-4);
  EXPECT_NEAR(s.elements.XL1, 356.997, 5e-4);
  EXPECT_NEAR(s.elements.C1 * 1e12, 92.515, 5e-4);
  EXPECT_NEAR(s.elements.C2 * 1e12, 186.824, 5e-4);
  EXPECT_NEAR(s.elements.L1 * 1e6, 8.117, 5e-4);
}

TEST(PiSection, LowQn1IsRaisedAndKKeepsTheTypedOne) {
  const pi_section s = synthesize_pi_section(low_qn1_design());
  EXPECT_TRUE(s.raised);
  EXPECT_DOUBLE_EQ(s.k, 0.95);
  EXPECT_DOUBLE_EQ(s.Rmid, 2600);
  EXPECT_NEAR(s.Qcrit, 5.9614, 5e-5);
  EXPECT_NEAR(s.Qn1, 6.6172, 5e-5);
  EXPECT_DOUBLE_EQ(s.Qn1, 1.11 * static_cast<double>(s.Qcrit));
}

TEST(PiSection, RaiseOnlyStrictlyBelowTheLimit) {
  const design_inputs in = low_qn1_design();
  const pi_section probe = synthesize_pi_section(in);
  const double limit = 1.1 * static_cast<double>(probe.Qcrit);

  // Qcrit depends on k, and k on the typed Qn1: keep k fixed through Q01.
  for (double typed : {limit, std::nextafter(limit, 0.0)}) {
    design_inputs typed_in = in;
    typed_in.Qn1 = typed;
    typed_in.Q01 = typed / 0.05;  // k = 0.95 as in the probe
    const pi_section s = synthesize_pi_section(typed_in);
    ASSERT_EQ(s.Qcrit, probe.Qcrit);
    EXPECT_EQ(s.raised, typed != limit);
    if (typed == limit) {
      EXPECT_EQ(s.Qn1, typed);
    } else {
      EXPECT_DOUBLE_EQ(s.Qn1, 1.11 * static_cast<double>(s.Qcrit));
    }
  }
}

TEST(CriticalQ, NeverBelowOneAndSymmetricInTheResistances) {
  EXPECT_EQ(critical_q(1800, 1000, 1.0), 1.0f);  // a = 0.8
  EXPECT_EQ(critical_q(2000, 1000, 1.0), 1.0f);  // a = 1 exactly
  EXPECT_EQ(critical_q(2000, 500, 0.94), critical_q(500, 2000, 0.94));
  EXPECT_EQ(critical_q(2000, 500, 0.94), static_cast<float>(std::sqrt(4 * 0.94 - 1)));
}

TEST(PiReactances, WorkedValues) {
  struct Case {
    double k, XC2pi, XC1, XL1;
  };
  for (const Case& c :
       {Case{1.0, 153.473, 296.644, 430.517}, Case{0.95, 148.068, 294.464, 424.346}}) {
    SCOPED_TRACE(c.k);
    const pi_elements e = pi_reactances({2000, 500, c.k, 4, 10, 7000000});
    EXPECT_NEAR(e.XC2, c.XC2pi, 5e-4);
    EXPECT_NEAR(e.XC1, c.XC1, 5e-4);
    EXPECT_NEAR(e.XL1, c.XL1, 5e-4);
  }
}

TEST(PiReactances, LosslessPiSectionPresentsRinAtF) {
  const pi_elements e = pi_reactances({2000, 500, 1.0, 4, 10, 7000000});
  const double XC1 = e.XC1, XC2 = e.XC2, XL1 = e.XL1;
  // 500 ohm across -j*XC2, plus j*XL1, across -j*XC1.
  const double zb_den = 500.0 * 500.0 + XC2 * XC2;
  const double zb_re = 500.0 * XC2 * XC2 / zb_den;
  const double zb_im = -500.0 * 500.0 * XC2 / zb_den + XL1;
  // (zb) || (-j XC1)
  const double n_re = zb_im * XC1, n_im = -zb_re * XC1;
  const double d_re = zb_re, d_im = zb_im - XC1;
  const double den = d_re * d_re + d_im * d_im;
  EXPECT_NEAR((n_re * d_re + n_im * d_im) / den, 2000, 1e-6);
  EXPECT_NEAR((n_im * d_re - n_re * d_im) / den, 0, 1e-6);
}

}  // namespace
}  // namespace pinet
