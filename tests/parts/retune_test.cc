#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <tuple>

#include "pinet/as_built.h"
#include "pinet/design.h"
#include "pinet/response.h"
#include "support/design_sample.h"
#include "support/fixed_design.h"

namespace pinet {
namespace {

as_built_network typical_built_E12() {
  parts_choice choice;
  choice.series = e_series::E12;
  return as_built(testing::fixed_design(), choice);
}

// S11 of d with C1 and C2 replaced, by the design's response at F: an
// analysis independent of the retuning's own.
double S11_with(const design_result& d, double C1, double C2) {
  design_result r = d;
  r.elements.C1 = C1;
  r.elements.C2 = C2;
  return response_at(r, d.inputs.F).S11;
}

// How far a pair of capacitors lies from the design's, on a log scale.
double distance(const design_result& d, double C1, double C2) {
  return std::hypot(std::log(C1 / d.elements.C1), std::log(C2 / d.elements.C2));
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

// The design's own network, over designs of the whole input box: the rule
// (of the solutions with C1, C2 > 0, the larger C2) takes the solution
// nearer the design's values, both solutions match by the design's own
// response, and the loaded Qs read back are the design's.
TEST(Retune, TheDesignsOwnNetworkRetunesToTheDesignsBranch) {
  for (std::uint64_t i = 0; i < 2000; ++i) {
    const design_result d = design(testing::sampled_design(i));
    const std::optional<retuned_network> t = retune(as_built(d, {}));
    ASSERT_TRUE(t) << i;
    EXPECT_LT(S11_with(d, t->C1, t->C2), 1e-6) << i;
    // The design's values match to its S11; where that is small, the
    // retuning moves them little.
    if (d.match.S11 < 1e-3) {
      EXPECT_NEAR(t->C1, d.elements.C1, 1e-2 * d.elements.C1) << i;
      EXPECT_NEAR(t->C2, d.elements.C2, 1e-2 * d.elements.C2) << i;
    }
    if (t->other) {
      EXPECT_LT(t->other->C2, t->C2) << i;
      EXPECT_GT(t->other->C1, 0) << i;
      EXPECT_LT(S11_with(d, t->other->C1, t->other->C2), 1e-6) << i;
      EXPECT_LT(distance(d, t->C1, t->C2), distance(d, t->other->C1, t->other->C2)) << i;
    }
    // The synthesis stops its L section at steps of 0.001 ohm.
    EXPECT_NEAR(t->Qn2, d.inputs.Qn2, 1e-4 * d.inputs.Qn2) << i;
    // A raised Qn1 keeps the loss factor of the Qn1 as given, so only an
    // unraised one comes back as the synthesis used it.
    if (!d.synthesis.Qn1_raised) {
      EXPECT_NEAR(t->Qn1, d.synthesis.Qn1, 1e-3 * d.synthesis.Qn1) << i;
    }
  }
}

// The case that used to land on the other branch from most starts: every
// as-built C1 and C2 now retunes to the design's branch, with the other
// solution beside it, and the figures of each are those of the network built
// with its values.
TEST(Retune, EveryStartGivesTheDesignsBranchAndTheOtherBesideIt) {
  const design_result d = testing::fixed_design();
  std::optional<retuned_network> first;
  for (double c1 = 1e-12; c1 <= 600e-12; c1 *= 1.7) {
    for (double c2 = 10e-12; c2 <= 2000e-12; c2 *= 1.7) {
      parts_choice choice;
      choice.C1 = c1;
      choice.C2 = c2;
      retune_failure failure = retune_failure::no_match;
      const std::optional<retuned_network> t = retune(as_built(d, choice), std::nullopt, &failure);
      ASSERT_TRUE(t && t->other) << c1 << " " << c2;
      EXPECT_EQ(failure, retune_failure::none);
      if (!first) first = t;
      EXPECT_EQ(t->C1, first->C1);
      EXPECT_EQ(t->C2, first->C2);
      EXPECT_EQ(t->other->C1, first->other->C1);
      EXPECT_EQ(t->other->C2, first->other->C2);
    }
  }
  EXPECT_NEAR(first->C1 * 1e12, 92.4976, 1e-4);
  EXPECT_NEAR(first->C2 * 1e12, 322.174, 1e-3);
  EXPECT_NEAR(first->KF_U, 40.4515, 1e-4);
  EXPECT_NEAR(first->other->C1 * 1e12, 33.9740, 1e-4);
  EXPECT_NEAR(first->other->C2 * 1e12, 79.4730, 1e-4);
  EXPECT_NEAR(first->other->KF_U, 4.99660, 1e-4);
  EXPECT_NEAR(first->other->efficiency, 97.5926, 1e-4);
  for (const matched_network& m : {static_cast<const matched_network&>(*first), *first->other}) {
    parts_choice choice;
    choice.C1 = m.C1;
    choice.C2 = m.C2;
    const as_built_network built = as_built(d, choice);
    EXPECT_EQ(m.KF_U, built.result.harmonics.KF_U);
    EXPECT_EQ(m.KF_I, built.result.harmonics.KF_I);
    EXPECT_EQ(m.KF3_U, built.extras.KF3_U);
    EXPECT_EQ(m.KF3_I, built.extras.KF3_I);
    EXPECT_EQ(m.efficiency, built.result.power.efficiency);
  }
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

// Over a wide band started from the other branch's values, the trim stays
// on the design's branch: split anywhere, the two halves' C2 ranges meet
// where they join (a jump between branches would leave a gap of hundreds of
// pF), and at no frequency does C2 fall to the other branch.
TEST(Retune, TrimStaysOnOneBranchAcrossTheBand) {
  parts_choice choice;
  choice.C1 = 33.974e-12;
  choice.C2 = 79.473e-12;
  const as_built_network n = as_built(testing::fixed_design(), choice);
  const double low = 6e6, high = 8e6;
  const std::optional<retuned_network> whole = retune(n, frequency_band{low, high});
  ASSERT_TRUE(whole && whole->trim && whole->other);
  EXPECT_GT(whole->trim->C2.min, 2 * whole->other->C2);
  for (const double join : {6.3e6, 7e6, 7.7e6}) {
    const std::optional<retuned_network> below = retune(n, frequency_band{low, join});
    const std::optional<retuned_network> above = retune(n, frequency_band{join, high});
    ASSERT_TRUE(below && below->trim && above && above->trim) << join;
    EXPECT_NEAR(below->trim->C2.min, above->trim->C2.max, 1e-9 * above->trim->C2.max) << join;
    EXPECT_NEAR(below->trim->C1.min, above->trim->C1.max, 1e-9 * above->trim->C1.max) << join;
    EXPECT_EQ(below->trim->C2.max, whole->trim->C2.max) << join;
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

// A design of the box whose L1 must work above its unloaded Q (Qn1 raised
// to 48.5 against Q01 39.7): with those coils no C1, C2 reach Rin at all,
// as a scan of the design's own response over nine decades of each shows.
TEST(Retune, NoRetuningWhereTheCoilsCannotReachRin) {
  const design_result d = design(testing::sampled_design(13503));
  ASSERT_GT(d.synthesis.Qn1, d.inputs.Q01);
  retune_failure failure = retune_failure::none;
  EXPECT_FALSE(retune(as_built(d, {}), std::nullopt, &failure));
  EXPECT_EQ(failure, retune_failure::no_match);
  double most = 0;
  for (double c1 = 1e-14; c1 < 1e-5; c1 *= 1.05) {
    for (double c2 = 1e-13; c2 < 1e-3; c2 *= 1.05) {
      design_result r = d;
      r.elements.C1 = c1;
      r.elements.C2 = c2;
      most = std::max(most, response_at(r, d.inputs.F).Zin.re);
    }
  }
  EXPECT_LT(most, 0.9 * d.inputs.Rin);
}

}  // namespace
}  // namespace pinet
