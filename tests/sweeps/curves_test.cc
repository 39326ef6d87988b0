#include "pinet/curves.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "pinet/design.h"
#include "support/fixed_design.h"

namespace pinet {
namespace {

design_result design_at(double F, double Qn1) {
  design_inputs in = testing::typical_inputs();
  in.F = F;
  in.Qn1 = Qn1;
  return design(in);
}

// The curves pass through the figures at F and 2F, which the calculation
// takes from its own analysis: the load voltage against Uout with source Rin
// (KF-U), and with source 10*Rin (KF-I). The analysis rounds its parallel
// branches to single precision, hence the tolerances.
TEST(Curves, PassThroughTheFiguresAtFAndTwiceF) {
  for (const design_result& d :
       {design_at(7000000, 12), design_at(100000, 30), design_at(60000000, 5)}) {
    SCOPED_TRACE(d.inputs.F);
    const double F = d.inputs.F;
    const std::vector<double> f{F, 2 * F};
    const response_curves c = curves_at(d, f);
    EXPECT_NEAR(c.level_U[0], 0, 1e-4);
    EXPECT_NEAR(-c.level_U[1], d.KF_U, 1e-4);
    EXPECT_NEAR(c.level_I[0] - c.level_I[1], d.KF_I, 1e-4);
    EXPECT_NEAR(c.S11[0], d.S11, 1e-6);
  }
}

TEST(Curves, LevelIIsReadAgainstItsMaximumOverTheList) {
  const design_result d = design_at(7000000, 12);
  std::vector<double> f;
  for (int i = 0; i < 101; ++i) f.push_back(5000000 + i * 40000.0);
  const response_curves c = curves_at(d, f);
  ASSERT_EQ(c.level_I.size(), f.size());
  EXPECT_EQ(*std::max_element(c.level_I.begin(), c.level_I.end()), 0);
  // Inside the АЧХ-U band around F, within 1 dB of Uout.
  for (std::size_t i = 0; i < f.size(); ++i) {
    if (std::abs(f[i] - 7000000) < 0.4 * d.band_U) {
      EXPECT_LE(std::abs(c.level_U[i]), 1) << f[i];
    }
  }
}

TEST(Curves, NoFrequenciesNoPoints) {
  const response_curves c = curves_at(testing::fixed_design(), {});
  EXPECT_TRUE(c.level_U.empty());
  EXPECT_TRUE(c.level_I.empty());
  EXPECT_TRUE(c.S11.empty());
}

}  // namespace
}  // namespace pinet
