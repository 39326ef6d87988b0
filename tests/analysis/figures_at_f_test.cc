#include "analysis/figures_at_f.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "analysis/network.h"
#include "analysis/source.h"
#include "design/pipeline.h"
#include "support/design_sample.h"

namespace pinet {
namespace {

using enum element_index;

// An arbitrary network, not a matched design.
const network_at_f kWorked{.XC1 = 200, .XC2 = 60, .XL1 = 250, .XL2 = 100, .Q01 = 200, .Q02 = 200};
const terminations kPorts{.Rin = 2000, .Rload = 50};
constexpr double kPin = 100;

TEST(PortReflections, WorkedNetwork) {
  const port_reflection p = port_reflections(kWorked, kPorts);
  EXPECT_NEAR(p.Zin.re, 447.512, 5e-4);
  EXPECT_NEAR(p.Zin.im, 243.665, 5e-4);
  EXPECT_NEAR(p.S11, 0.6389, 5e-5);
  EXPECT_NEAR(p.S22, 0.6261, 5e-5);

  // The harmonic analysis rebuilds the same Zin at harmonic 1.
  const input_side side = build_input_side(elements_at_harmonic(kWorked, 1), kPorts.Rload);
  EXPECT_EQ(side.Zin.re, p.Zin.re);
  EXPECT_EQ(side.Zin.im, p.Zin.im);
}

TEST(FiguresAtF, WorkedNetwork) {
  const cplx zin = port_reflections(kWorked, kPorts).Zin;
  const cplx e = source_from_power(kPorts.Rin, kPin, zin).E;
  const double kf_i = second_harmonic_I(kWorked, kPorts, e);
  const drive_figures h = u_drive_figures(kWorked, kPorts, e);
  const element_stresses& st = h.stresses;
  const cplx v_load = h.V_load;
  const double kf_u = h.KF_U;

  struct Expected {
    double current, reactive, loss;
  };
  const Expected expected[4] = {{1.204, -290.09, 0.029},
                                {1.489, 554.58, 2.773},
                                {2.590, -402.43, 0.040},
                                {1.387, 192.39, 0.962}};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(st[i].current, expected[i].current, 5e-4);
    EXPECT_NEAR(st[i].reactive, expected[i].reactive, 5e-3);
    EXPECT_NEAR(st[i].loss, expected[i].loss, 5e-4);
  }
  EXPECT_NEAR(st[C1].loss + st[L1].loss + st[C2].loss + st[L2].loss, 3.804, 5e-4);
  EXPECT_NEAR(v_load.re, -64.215, 5e-4);
  EXPECT_NEAR(v_load.im, 26.196, 5e-4);
  EXPECT_NEAR(abs(v_load), 69.353, 5e-4);
  EXPECT_NEAR(kf_u, 34.263, 5e-4);
  EXPECT_NEAR(kf_i, 35.848, 5e-4);
}

struct analysed {
  design_result s;
  cplx V1;  // input node voltage of the driven solution at F
};

analysed analyse(const design_inputs& in) {
  const design_result s = synthesize_and_analyse(in);
  const element_impedances z = elements_at_harmonic(
      {s.synthesis.XC1, s.synthesis.XC2, s.synthesis.XL1, s.synthesis.XL2, in.Q01, in.Q02}, 1);
  return {s, drive(build_input_side(z, in.Rload), s.match.E, in.Rin, in.Rload).V1};
}

// Physical invariants of the driven network at F over designs from the whole
// input box.
TEST(FiguresAtF, InvariantsOverTheInputBox) {
  for (std::uint64_t i = 0; i < 300; ++i) {
    const design_inputs input = testing::sampled_design(i);
    SCOPED_TRACE(::testing::Message()
                 << "F=" << input.F << " Rin=" << input.Rin << " Rload=" << input.Rload
                 << " Qn1=" << input.Qn1 << " Qn2=" << input.Qn2 << " Q01=" << input.Q01
                 << " Q02=" << input.Q02 << " Pin=" << input.Pin);
    const analysed a = analyse(input);
    const design_result& s = a.s;
    const element_stresses& st = s.stresses;

    const double loss = st[C1].loss + st[L1].loss + st[C2].loss + st[L2].loss;
    const double pout = abs(s.match.V_load) * abs(s.match.V_load) / input.Rload;
    EXPECT_NEAR((input.Pin - loss) / pout, 1, 1e-6);
    EXPECT_NEAR(abs(a.V1) / s.match.V_in.re, 1, 1e-9);

    const double x[4] = {-s.synthesis.XC1, s.synthesis.XL1, -s.synthesis.XC2, s.synthesis.XL2};
    const double r[4] = {s.synthesis.XC1 / 10000, s.synthesis.XL1 / input.Q01,
                         s.synthesis.XC2 / 10000, s.synthesis.XL2 / input.Q02};
    for (int e = 0; e < 4; ++e) {
      SCOPED_TRACE(e);
      EXPECT_GT(st[e].current, 0);
      EXPECT_GT(st[e].loss, 0);
      EXPECT_EQ(st[e].reactive > 0, e == 1 || e == 3);  // L1 and L2
      const double i2 = st[e].current * st[e].current;
      EXPECT_NEAR(st[e].reactive / (i2 * x[e]), 1, 1e-5);
      EXPECT_NEAR(st[e].loss / (i2 * r[e]), 1, 1e-5);
    }
    EXPECT_TRUE(std::isfinite(s.harmonics.KF_U));
    EXPECT_TRUE(std::isfinite(s.harmonics.KF_I));

    // The harmonic figures do not depend on the power; the stresses scale
    // with it.
    design_inputs quarter = input;
    quarter.Pin = input.Pin / 4;
    const analysed q = analyse(quarter);
    EXPECT_NEAR(q.s.harmonics.KF_U, s.harmonics.KF_U,
                1e-9 * std::max(1.0, std::abs(s.harmonics.KF_U)));
    EXPECT_NEAR(q.s.harmonics.KF_I, s.harmonics.KF_I, 1e-3);
    EXPECT_NEAR(q.s.stresses[L1].current * 2, st[L1].current, 1e-9 * st[L1].current);
    EXPECT_NEAR(q.s.stresses[C2].loss * 4, st[C2].loss, 1e-9 * st[C2].loss);
  }
}

}  // namespace
}  // namespace pinet
