#include "sweeps/band_around.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>

#include "support/seeded_draws.h"
#include "sweeps/reference_walks.h"

namespace pinet {
namespace {

// A test of one point at a time as a test of blocks.
block_test point_by_point(std::function<bool(double)> in_band) {
  return [in_band](const double* f, int n, bool* in) {
    for (int j = 0; j < n; ++j) in[j] = in_band(f[j]);
  };
}

// In band on [90, 110].
bool between_90_and_110(double f) {
  return 90 <= f && f <= 110;
}

TEST(BandAroundBlocks, EdgesOfTheBand) {
  struct Case {
    const char* what;
    double center;
    search_range range;
    bool found;
  };
  const Case cases[] = {
      {"walked in small steps", 100, {1, 200, 0.7}, true},
      {"steps wider than the band", 100, {1, 200, 50}, true},
      {"off-centre start", 91, {1, 200, 3}, true},
      {"the ends just outside the band", 100, {89.9, 110.1, 4}, true},
      {"centre out of band", 120, {1, 200, 1}, false},
      {"band reaches the low end", 100, {95, 200, 1}, false},
      {"band reaches the high end", 100, {1, 110, 1}, false},
      {"band ends exactly at the high end", 100, {1, 110, 4}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::optional<band_edges> band =
        testing::band_around(c.center, c.range, between_90_and_110);
    // The walk in blocks finds the same edges, bit for bit.
    const std::optional<band_edges> in_blocks =
        band_around_blocks(c.center, c.range, point_by_point(between_90_and_110));
    ASSERT_EQ(band.has_value(), c.found);
    ASSERT_EQ(in_blocks.has_value(), c.found);
    if (!band) continue;
    EXPECT_NEAR(band->low, 90, kEdgeTolerance * 90);
    EXPECT_NEAR(band->high, 110, kEdgeTolerance * 110);
    EXPECT_EQ(in_blocks->low, band->low);
    EXPECT_EQ(in_blocks->high, band->high);
  }
}

// The band around the centre, not another one further out.
TEST(BandAroundBlocks, TheRunAroundTheCentreOnly) {
  auto two_bands = [](double f) { return (10 <= f && f <= 20) || (30 <= f && f <= 40); };
  const std::optional<band_edges> band =
      band_around_blocks(35, {1, 100, 1}, point_by_point(two_bands));
  ASSERT_TRUE(band);
  EXPECT_NEAR(band->low, 30, 1e-4);
  EXPECT_NEAR(band->high, 40, 1e-4);
}

// An edge strictly between two levels: bisection keeps "in band" on its
// side, so the edge found lies on the crossing of a strict comparison too.
TEST(BandAroundBlocks, StrictCriterion) {
  const std::optional<band_edges> band = band_around_blocks(
      1e6, {1e5, 1.7e6, 512}, point_by_point([](double f) { return std::abs(f - 1e6) < 12345.6; }));
  ASSERT_TRUE(band);
  EXPECT_NEAR(band->low, 1e6 - 12345.6, kEdgeTolerance * 1e6);
  EXPECT_NEAR(band->high, 1e6 + 12345.6, kEdgeTolerance * 1e6);
}

// The bisection a block at a time takes the steps of the one a point at a
// time, to the bit, at every depth: on edges at random places in brackets of
// many scales, with resolutions from none (0) to coarse, and criteria that
// hold on either side, strictly or not.
TEST(BisectEdgeInBlocks, AsTheBisectionPointByPoint) {
  testing::seeded_draws draw(21);
  for (int i = 0; i < 3000; ++i) {
    const double low = draw.log_uniform(1e-3, 1e8);
    const double width = low * draw.log_uniform(1e-15, 10);
    const double edge = low + width * draw.unit();
    const bool below_in = draw.chance(0.5), strict = draw.chance(0.5);
    const std::function<bool(double)> in_band = [=](double f) {
      const bool below = strict ? f < edge : f <= edge;
      return below == below_in;
    };
    const double inside = below_in ? low : low + width, outside = below_in ? low + width : low;
    const double resolution = draw.chance(0.2) ? 0 : width * draw.log_uniform(1e-14, 0.5);
    const double expected = bisect_edge(inside, outside, resolution, in_band);
    for (int depth = 1; depth <= 5; ++depth) {
      ASSERT_EQ(bisect_edge_in_blocks(inside, outside, resolution, point_by_point(in_band), depth),
                expected)
          << "case " << i << " depth " << depth;
    }
  }
}

}  // namespace
}  // namespace pinet
