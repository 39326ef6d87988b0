#include "analysis/source.h"

#include <gtest/gtest.h>

#include <cmath>

namespace pinet {
namespace {

TEST(SourceFromPower, MatchedLoad) {
  const auto [e, u] = source_from_power(50, 100, cplx{50, 0});
  EXPECT_DOUBLE_EQ(u.re, std::sqrt(5000.0));
  EXPECT_EQ(u.im, 0);
  EXPECT_DOUBLE_EQ(e.re, 2 * std::sqrt(5000.0));
  EXPECT_DOUBLE_EQ(e.im, 0);
}

TEST(SourceFromPower, ComplexInputImpedanceAbsorbsPin) {
  const cplx zin{447.512, 243.665};
  const auto [e, u] = source_from_power(2000, 100, zin);
  const double zin2 = zin.re * zin.re + zin.im * zin.im;
  EXPECT_NEAR(u.re * u.re * zin.re / zin2, 100, 1e-10);
  EXPECT_EQ(u.im, 0);
  EXPECT_NE(e.im, 0);
  EXPECT_NEAR(u.re, 240.870, 5e-4);
  EXPECT_NEAR(e.re, 1071.193, 5e-4);
  EXPECT_NEAR(e.im, -452.101, 5e-4);
}

}  // namespace
}  // namespace pinet
