#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

#include "pinet/as_built.h"
#include "pinet/design.h"
#include "pinet/response.h"
#include "support/fixed_design.h"

namespace pinet {
namespace {

as_built_network typical_built_E12() {
  parts_choice choice;
  choice.series = e_series::E12;
  return as_built(testing::fixed_design(), choice);
}

TEST(Retune, RestoresTheMatchAtF) {
  const as_built_network n = typical_built_E12();
  ASSERT_GT(n.result.match.S11, 0.1);  // 100 and 330 pF for 92.5 and 322 pF
  retune_failure failure = retune_failure::no_match;
  const std::optional<retuned_network> t = retune(n, std::nullopt, &failure);
  ASSERT_TRUE(t);
  EXPECT_EQ(failure, retune_failure::none);
  EXPECT_LT(t->S11, 1e-6);
  EXPECT_FALSE(t->trim);
  // The inductors are the design's, so the retuned capacitors lie close to
  // the design's, which match to S11 0.00057.
  const design_result d = testing::fixed_design();
  EXPECT_NEAR(t->C1, d.elements.C1, 1e-3 * d.elements.C1);
  EXPECT_NEAR(t->C2, d.elements.C2, 1e-3 * d.elements.C2);
  EXPECT_EQ(t->C1_as_built, 100e-12);
  EXPECT_GT(t->efficiency, n.result.power.efficiency);
}

// Over a band, the trim ranges hold the values that match at its edges.
TEST(Retune, TrimRangesCoverTheBand) {
  const as_built_network n = typical_built_E12();
  const frequency_band band{6.9e6, 7.3e6};
  const std::optional<retuned_network> t = retune(n, band);
  ASSERT_TRUE(t && t->trim);
  EXPECT_EQ(t->trim_failure, retune_failure::none);
  EXPECT_LE(t->trim->C1.min, t->C1);
  EXPECT_GE(t->trim->C1.max, t->C1);
  EXPECT_LE(t->trim->C2.min, t->C2);
  EXPECT_GE(t->trim->C2.max, t->C2);
  // At each edge, the range's end that belongs to it matches (a capacitor
  // shrinks as the frequency rises).
  for (const auto& [f, c1, c2] : {std::tuple{band.low, t->trim->C1.max, t->trim->C2.max},
                                  std::tuple{band.high, t->trim->C1.min, t->trim->C2.min}}) {
    design_result at_edge = n.result;
    at_edge.elements.C1 = c1;
    at_edge.elements.C2 = c2;
    EXPECT_LT(response_at(at_edge, f).S11, 1e-6) << f;
  }
}

TEST(Retune, NoSolutionIsReportedNotInvented) {
  // Coils far too small to transform 50 ohm up to 2000 ohm.
  parts_choice choice;
  choice.L1 = 1e-9;
  choice.L2 = 1e-9;
  const as_built_network n = as_built(testing::fixed_design(), choice);
  retune_failure failure = retune_failure::none;
  EXPECT_FALSE(retune(n, std::nullopt, &failure));
  EXPECT_EQ(failure, retune_failure::no_match);
}

}  // namespace
}  // namespace pinet
