#include <gtest/gtest.h>

#include <cmath>

#include "pinet/amplifier.h"

namespace pinet {
namespace {

constexpr double kLightSpeed = 299792458;

TEST(HelixResonance, AWorkedWinding) {
  // D 20 mm, pitch 0.6 mm, 100 mm long. By hand, from 20 MHz: lambda 14.99 m,
  // v = 1/sqrt(1 + 20 (20/0.6)^2.5 sqrt(0.02/14.99)) = 0.01461, f = v c/0.2 =
  // 21.89 MHz; then 21.40, 21.53, 21.50 MHz, where it stays.
  const double f = helix_series_resonance(0.02, 0.6e-3, 0.1);
  EXPECT_NEAR(f * 1e-6, 21.50, 0.01);
}

TEST(HelixResonance, ASparseHelixIsAStraightHalfWave) {
  // A pitch far above the diameter: the wave runs at nearly c, and the
  // winding's half wave is its length.
  const double length = 1.0;
  EXPECT_NEAR(helix_series_resonance(1e-3, 0.5, length), kLightSpeed / (2 * length),
              0.01 * kLightSpeed / (2 * length));
}

TEST(HelixResonance, FallsAsTheWindingGrowsDenserOrLonger) {
  const double base = helix_series_resonance(0.025, 1e-3, 0.12);
  EXPECT_LT(helix_series_resonance(0.025, 0.5e-3, 0.12), base);
  EXPECT_LT(helix_series_resonance(0.025, 1e-3, 0.24), base);
  EXPECT_LT(helix_series_resonance(0.035, 1e-3, 0.12), base);
}

}  // namespace
}  // namespace pinet
