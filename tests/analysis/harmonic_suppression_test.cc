#include "analysis/harmonic_suppression.h"

#include <gtest/gtest.h>

#include <cmath>

#include "pinet/design.h"
#include "pinet/response.h"
#include "support/design_sample.h"

namespace pinet {
namespace {

// At n = 2 the figure is the screen's KF-U and KF-I but for their single
// precision rounding.
TEST(HarmonicSuppression, SecondHarmonicReproducesTheScreensFigures) {
  for (std::uint64_t i = 0; i < 200; ++i) {
    const design_result d = design(testing::sampled_design(i));
    SCOPED_TRACE(i);
    EXPECT_NEAR(harmonic_suppression(d, 2, d.inputs.Rin), d.harmonics.KF_U, 1e-4);
    EXPECT_NEAR(harmonic_suppression(d, 2, 10 * d.inputs.Rin), d.harmonics.KF_I, 1e-4);
  }
}

// At 3F against the response at the frequencies F and 3F, which builds the
// elements from their values in F and H instead of scaling the reactances.
TEST(HarmonicSuppression, ThirdHarmonicMatchesTheResponseAt3F) {
  for (std::uint64_t i = 0; i < 40; ++i) {
    const design_result d = design(testing::sampled_design(i));
    SCOPED_TRACE(i);
    for (const double rs : {d.inputs.Rin, 10 * d.inputs.Rin}) {
      const double at_f = abs(response_at(d, d.inputs.F, rs).V_load);
      const double at_3f = abs(response_at(d, 3 * d.inputs.F, rs).V_load);
      EXPECT_NEAR(harmonic_suppression(d, 3, rs), 20 * std::log10(at_f / at_3f), 1e-4);
    }
  }
}

TEST(HarmonicSuppression, NothingAtTheFundamental) {
  const design_result d = design(testing::sampled_design(1));
  EXPECT_EQ(harmonic_suppression(d, 1, d.inputs.Rin), 0);
}

}  // namespace
}  // namespace pinet
