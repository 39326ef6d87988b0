#include "sweeps/response_bands.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <vector>

#include "design/pipeline.h"
#include "support/design_sample.h"

namespace pinet {
namespace {

TEST(SweepGridFor, StepAndStepCounts) {
  struct Case {
    double F, df;
    int K13, K15, K17, n;
  };
  // K and n only where they are worked out by hand; 0 means not checked.
  const Case cases[] = {
      {100000, 500, 258, 298, 338, 318},
      {1000000, 500, 0, 2998, 0, 0},
      {1100000, 500, 0, 0, 0, 0},
      {3500000, 873, 0, 0, 0, 0},
      {7000000, 1416, 0, 0, 0, 0},
      {14000000, 2502, 7274, 8393, 9512, 8952},
      {21000000, 3589, 0, 0, 0, 0},
      {28000000, 4675, 0, 0, 0, 0},
      {30099999, 5001, 0, 0, 0, 0},
      {30100000, 5000, 0, 0, 0, 0},
      {60000000, 5000, 15600, 18000, 20400, 19200},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.F);
    const sweep_grid g13 = sweep_grid_for(c.F, kGridOrigin, 1.3 * c.F);
    EXPECT_EQ(g13.df, c.df);
    EXPECT_EQ(g13.origin, kGridOrigin);
    const int K13 = g13.K;
    const int K15 = sweep_grid_for(c.F, kGridOrigin, 1.5 * c.F).K;
    const int K17 = sweep_grid_for(c.F, kGridOrigin, 1.7 * c.F).K;
    if (c.K13) {
      EXPECT_EQ(K13, c.K13);
    }
    if (c.K15) {
      EXPECT_EQ(K15, c.K15);
    }
    if (c.K17) {
      EXPECT_EQ(K17, c.K17);
    }
    if (c.n) {
      EXPECT_EQ(reflection_point_count(0.1 * c.F, 1.7 * c.F, K17), c.n);
    }
  }
}

TEST(SweepGridFor, ResponseGridOfOneMegahertzHoldsF) {
  const auto [origin, df, K] = sweep_grid_for(1000000, kGridOrigin, 1.5 * 1000000);
  double f = kGridOrigin;
  for (int k = 0; k < 1998; ++k) f = f + df;
  EXPECT_EQ(f, 1000000);
  EXPECT_GT(K, 1998);
}

TEST(ResponseUpperEdge, StrictAtQn1Of5_1) {
  EXPECT_EQ(response_upper_edge(7000000, 5.1), 1.3 * 7000000);
  EXPECT_EQ(response_upper_edge(7000000, 5.09), 1.5 * 7000000);
  EXPECT_EQ(response_upper_edge(7000000, 5.0), 1.5 * 7000000);
}

// Grid frequencies 1000, 1100, ... for a table of levels.
double band_width(const std::vector<double>& level) {
  std::vector<double> freq(level.size());
  for (std::size_t k = 0; k < level.size(); ++k) freq[k] = 1000 + 100.0 * static_cast<double>(k);
  return response_band_width(freq.data(), level.data(), static_cast<int>(level.size()));
}

TEST(ResponseBandWidth, BandDecision) {
  struct Case {
    const char* what;
    std::vector<double> level;
    double width;
  };
  const Case cases[] = {
      {"one run, one exit", {5, 0.5, 0.8, 0.3, 2, 3}, 200},
      {"low run dropped (two exits)", {0.5, 0.7, 3, 4, 0.9, 0.2, 0.6, 5}, 200},
      {"low run kept when the main run reaches the top", {0.5, 0.7, 3, 4, 0.9, 0.2, 0.6}, 600},
      {"two low runs dropped (three exits)", {0.5, 3, 0.6, 3, 0.2, 0.4, 3}, 100},
      {"four exits: nothing dropped", {0.5, 3, 0.6, 3, 0.2, 3, 0.7, 3}, 600},
      {"single in-band point", {3, 0.5, 3}, 0},
      {"exactly 1 dB is in band", {3, 1.0, 1.0, 3}, 100},
      {"above the reference by more than 1 dB", {1.5, 0.5, 0.4, 1.01}, 100},
      // A level of exactly 0 is in band but not counted in m: P(m) is then
      // not the last in-band point.
      {"level 0 inside the run", {3, 0.5, 0, 0.5, 3}, 100},
      {"level 0 makes no band exit", {3, 0.5, 0, 3, 0.5, 0.6, 3}, 300},
      {"no level above 0", {3, 0, 3}, 0},
      {"nothing in band", {3, 4, 5}, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(band_width(c.level), c.width) << c.what;
  }
}

// The shared walk of the grid gives each width the same bits as its own
// sweep, at every vector width, over designs across the input box.
TEST(ResponseBands, SharedWalkEqualsTheTwoSweeps) {
  for (lane_width w : {lane_width::two, lane_width::four, lane_width::eight}) {
    if (!lane_width_available(w)) continue;
    const lane_kernels& k = kernels_for(w);
    for (std::uint64_t i = 0; i < 60; ++i) {
      const design_result r = synthesize_and_analyse(testing::sampled_design(i));
      const driven_elements d{
          {r.elements.C1, r.elements.C2, r.elements.L1, r.elements.L2, r.inputs.Q01, r.inputs.Q02},
          r.match.E,
          {r.inputs.Rin, r.inputs.Rload}};
      const sweep_grid g =
          sweep_grid_for(r.inputs.F, kGridOrigin, response_upper_edge(r.inputs.F, r.synthesis.Qn1));
      const response_bandwidths both = response_bands(d, g, r.match.V_load, k);
      EXPECT_EQ(std::bit_cast<std::uint64_t>(both.I),
                std::bit_cast<std::uint64_t>(i_response_band(d, g, k)))
          << "design " << i << " width " << static_cast<int>(w);
      EXPECT_EQ(std::bit_cast<std::uint64_t>(both.U),
                std::bit_cast<std::uint64_t>(u_response_band(d, g, r.match.V_load, k)))
          << "design " << i << " width " << static_cast<int>(w);
    }
  }
}

}  // namespace
}  // namespace pinet
