#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "pinet/coils.h"

namespace pinet {
namespace {

constexpr double kMu0 = 4e-7 * std::numbers::pi;

// Rosa's mutual-inductance correction B(N) as his sum over the pairs of
// turns (Rosa, Bull. Bureau of Standards 2, 1906): the log of the geometric
// mean distance of two strips of width p at k pitches, against k p.
double rosa_sum(int N) {
  auto f = [](double x) { return x > 0 ? x * x * std::log(x) : 0.0; };
  double sum = 0;
  for (int k = 1; k < N; ++k) {
    const double log_gmd = (f(k + 1.0) + f(k - 1.0) - 2 * f(k)) / 2 - 1.5;
    sum += (N - k) * (std::log(k) - log_gmd);
  }
  return 2 * sum / N;
}

// The correction B that helix_inductance applied, recovered from its result.
double applied_mutual(double N) {
  const helix h{0.05, 0.002, N, 0.001};
  const double r = h.mean_diameter / 2;
  const double length = N * h.pitch;
  const double sheet = kMu0 * std::numbers::pi * r * r * N * N * nagaoka(length / 0.05) / length;
  const double self = 1.5 - std::log(2 * h.pitch / h.wire_diameter);
  return (sheet - helix_inductance(h)) / (kMu0 * r * N) - self;
}

TEST(CoilHelix, MutualCorrectionMatchesRosasSum) {
  for (int N : {1, 2, 3, 5, 10, 30, 100, 1000}) {
    EXPECT_NEAR(applied_mutual(N), rosa_sum(N), 2e-8) << N;
  }
  // Rosa's table: B(2) = 0.1137, and the limit ln(2 pi) - 3/2 = 0.3379.
  EXPECT_NEAR(applied_mutual(2), 0.1137, 1e-4);
  EXPECT_NEAR(applied_mutual(1e6), std::log(2 * std::numbers::pi) - 1.5, 1e-5);
}

TEST(CoilHelix, ScalesWithSizeAndGrowsWithTurns) {
  const helix h{0.05, 0.004, 12, 0.002};
  const double L = helix_inductance(h);
  // Every length doubled at the same turns: twice the inductance.
  const helix twice{0.1, 0.008, 12, 0.004};
  EXPECT_NEAR(helix_inductance(twice) / L, 2, 1e-12);
  const helix more{0.05, 0.004, 13, 0.002};
  EXPECT_GT(helix_inductance(more), L);
}

TEST(CoilHelix, RoundWireCorrectionHasTheHighFrequencySign) {
  // At a pitch of e^1.5/2 = 2.24 wire diameters the self-inductance term
  // vanishes, and one turn has no mutual term: the helix is its sheet.
  const double p_over_d = std::exp(1.5) / 2;
  const helix one{0.05, 0.001 * p_over_d, 1, 0.001};
  const double sheet =
      kMu0 * std::numbers::pi * 0.025 * 0.025 * nagaoka(one.pitch / one.mean_diameter) / one.pitch;
  EXPECT_NEAR(helix_inductance(one) / sheet, 1, 1e-9);
  // Thinner wire at the same pitch: more inductance.
  const helix thin{0.05, 0.001 * p_over_d, 1, 0.0005};
  EXPECT_GT(helix_inductance(thin), helix_inductance(one));
}

}  // namespace
}  // namespace pinet
