#include "sweeps/response_peak.h"

#include <gtest/gtest.h>

#include <cmath>

namespace pinet {
namespace {

TEST(PeakOf, RefinedBetweenTheWalksPoints) {
  // A resonance whose top lies between the points of the walk.
  auto resonance = [](double f) { return 1 / (1 + std::pow((f - 123.456) / 5, 2)); };
  const response_peak p = peak_of({1, 1000, 10}, resonance);
  EXPECT_NEAR(p.f, 123.456, 1e-6);
  EXPECT_NEAR(p.value, 1, 1e-12);
}

TEST(PeakOf, AtAnEndOfTheRange) {
  auto rising = [](double f) { return f; };
  const response_peak top = peak_of({1, 100, 7}, rising);
  EXPECT_EQ(top.f, 100);  // 100 is not a point of the walk from 1 in steps of 7
  const response_peak bottom = peak_of({1, 100, 7}, [](double f) { return -f; });
  EXPECT_EQ(bottom.f, 1);
}

}  // namespace
}  // namespace pinet
