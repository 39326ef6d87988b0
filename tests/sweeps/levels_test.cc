#include "sweeps/levels.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "analysis/impedance.h"
#include "analysis/network.h"
#include "design/pipeline.h"
#include "support/fixed_design.h"

namespace pinet {
namespace {

// Values around x: its neighbours up to 64 doubles away, and relative steps
// of 1e-10 up to 4e-9 on either side, which cross the decision margin.
std::vector<double> around(double x) {
  std::vector<double> values;
  double below = x, above = x;
  values.push_back(x);
  for (int k = 0; k < 64; ++k) {
    below = std::nextafter(below, 0.0);
    above = std::nextafter(above, 2 * x);
    values.push_back(below);
    values.push_back(above);
  }
  for (int k = 1; k <= 40; ++k) {
    values.push_back(x * (1 - k * 1e-10));
    values.push_back(x * (1 + k * 1e-10));
  }
  return values;
}

// The response levels at and around each threshold of the ratio x: 1 dB
// below and above the reference, and the reference itself (level 0). The
// bands use only "at most 1" and "above 0".
TEST(ResponseScreen, DecidesAsTheExactLevelAroundEveryThreshold) {
  const double thresholds[] = {std::pow(10.0, 0.05), 1.0, std::pow(10.0, -0.05)};
  const cplx loads[] = {{1, 0}, {0.6, 0.8}, {-3e-3, 4e-3}, {2.5e4, -1e4}, {7e-9, 3e-8}};
  int level_zero = 0, early = 0;
  for (const double threshold : thresholds) {
    for (const cplx u : loads) {
      for (const double x : around(threshold)) {
        // The level of i_response_band, a real reference over |u|, and of u_response_band,
        // a complex reference over u.
        const double R = x * abs(u);
        const cplx V_load = {x * u.re, x * u.im};
        struct Level {
          double exact, screened;
        };
        const auto exact1 = [&] { return response_level(R / abs(u)); };
        const auto exact2 = [&] { return response_level(abs(V_load / u)); };
        const Level levels[] = {
            {exact1(), response_screen(R * R).level(squared_magnitude(u), exact1)},
            {exact2(),
             response_screen(squared_magnitude(V_load)).level(squared_magnitude(u), exact2)},
        };
        for (const Level& l : levels) {
          SCOPED_TRACE(::testing::Message() << std::hexfloat << "x " << x << " u " << u.re << ", "
                                            << u.im << " level " << l.exact);
          EXPECT_EQ(l.screened <= 1, l.exact <= 1);
          EXPECT_EQ(l.screened > 0, l.exact > 0);
          if (l.exact == 0) ++level_zero;
          if (l.screened != l.exact) ++early;
        }
      }
    }
  }
  // The designed values meet level 0 exactly, and many are decided early.
  EXPECT_GT(level_zero, 0);
  EXPECT_GT(early, 0);
}

// The pre-pass of i_response_band skips the magnitude of a point that certainly
// does not exceed the largest so far; around |u| == r it must not skip one
// that does.
TEST(MagnitudeCertainlyBelow, NeverSkipsALargerMagnitude) {
  const cplx loads[] = {{1, 0}, {0.6, 0.8}, {-3e-3, 4e-3}, {2.5e4, -1e4}, {7e-9, 3e-8}};
  int skipped = 0;
  for (const cplx u : loads) {
    for (const double r : around(abs(u))) {
      SCOPED_TRACE(::testing::Message()
                   << std::hexfloat << "r " << r << " u " << u.re << ", " << u.im);
      const bool below = magnitude_certainly_below(squared_magnitude(u), r);
      EXPECT_FALSE(below && !(abs(u) < r));
      if (below) ++skipped;
    }
  }
  EXPECT_GT(skipped, 0);
}

// The squared load voltage from magnitudes alone must agree with the exact
// driven network far more closely than the decision margin, over the whole
// response range, with both source resistances.
TEST(LoadVoltageSquared, AgreesWithTheDrivenNetwork) {
  double worst = 0;
  for (const double F : {100000.0, 7000000.0, 60000000.0}) {
    design_inputs in = testing::typical_inputs();
    in.F = F;
    const design_result s = synthesize_and_analyse(in);
    const double Rin = in.Rin, Rload = in.Rload;
    const element_values v{s.elements.C1, s.elements.C2, s.elements.L1,
                           s.elements.L2, in.Q01,        in.Q02};
    for (const double rs : {Rin, 10 * Rin}) {
      for (int i = 0; i <= 200; ++i) {
        const double f = 1000 * std::pow(1.5 * F / 1000, i / 200.0);
        const input_side side = build_input_side(elements_at_frequency(v, f), Rload);
        const double exact = squared_magnitude(drive(side, s.match.E, rs, Rload).V_load);
        const double estimate = load_voltage_squared(side, squared_magnitude(s.match.E), rs, Rload);
        worst = std::max(worst, std::abs(estimate / exact - 1));
      }
    }
  }
  EXPECT_LT(worst, 1e-12);
}

enum class Side { kBelow, kAt, kAbove };

Side side_of(double s) {
  return s < 0.1 ? Side::kBelow : s > 0.1 ? Side::kAbove : Side::kAt;
}

// |S11| at and around 0.1, on either side of Rin and at several phases of
// the reflection: the sweep uses only "below 0.1" and "above 0.1".
TEST(S11Screen, DecidesAsTheExactMagnitudeAroundTheLevel) {
  const double rins[] = {50, 1000, 2.5};
  const double phases[] = {0, 0.7, 2, 3.14159, -1.3};
  const s11_screen screen(0.1);
  int at_level = 0, early = 0;
  for (const double rin : rins) {
    for (const double phase : phases) {
      // The impedance whose reflection against rin is 0.1 at that phase.
      const cplx gamma = {0.1 * std::cos(phase), 0.1 * std::sin(phase)};
      const cplx z0 = cplx{rin, 0.0} * ((cplx{1, 0} - gamma) / (cplx{1, 0} + gamma));
      for (const double re : around(z0.re)) {
        const cplx zin = {re, z0.im};
        const double exact = reflection_magnitude(zin, cplx{rin, 0.0});
        const double screened = screen.magnitude(zin, rin);
        SCOPED_TRACE(::testing::Message() << std::hexfloat << "Rin " << rin << " Zin " << zin.re
                                          << ", " << zin.im << " |S11| " << exact);
        EXPECT_EQ(side_of(screened), side_of(exact));
        if (exact == 0.1) ++at_level;
        if (screened != exact) ++early;
      }
    }
  }
  EXPECT_GT(at_level, 0);
  EXPECT_GT(early, 0);
}

}  // namespace
}  // namespace pinet
