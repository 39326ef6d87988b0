#include "pinet/curves.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "pinet/design.h"
#include "pinet/response.h"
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
// takes from its own analysis: the load voltage against V_load with source Rin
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
    EXPECT_NEAR(-c.level_U[1], d.harmonics.KF_U, 1e-4);
    EXPECT_NEAR(c.level_I[0] - c.level_I[1], d.harmonics.KF_I, 1e-4);
    EXPECT_NEAR(c.S11[0], d.match.S11, 1e-6);
  }
}

// Each point is the network's response (response_at) by the levels' own
// definitions, bit for bit.
TEST(Curves, AreTheResponseAtEachFrequency) {
  const design_result d = testing::fixed_design();
  const std::vector<double> f{100000, 6900000, 7000000, 21000000};
  const response_curves c = curves_at(d, f);
  double top = 0;
  for (const double fi : f) top = std::max(top, abs(response_at(d, fi, 10 * d.inputs.Rin).V_load));
  for (std::size_t i = 0; i < f.size(); ++i) {
    SCOPED_TRACE(f[i]);
    const network_response r = response_at(d, f[i]);
    EXPECT_EQ(c.level_U[i], 20 * std::log10(abs(r.V_load) / abs(d.match.V_load)));
    EXPECT_EQ(c.level_I[i],
              20 * std::log10(abs(response_at(d, f[i], 10 * d.inputs.Rin).V_load) / top));
    EXPECT_EQ(c.S11[i], r.S11);
  }
}

TEST(Curves, LevelIIsReadAgainstItsMaximumOverTheList) {
  const design_result d = design_at(7000000, 12);
  std::vector<double> f;
  for (int i = 0; i < 101; ++i) f.push_back(5000000 + i * 40000.0);
  const response_curves c = curves_at(d, f);
  ASSERT_EQ(c.level_I.size(), f.size());
  EXPECT_EQ(*std::max_element(c.level_I.begin(), c.level_I.end()), 0);
  // Inside the U response band around F, within 1 dB of V_load.
  for (std::size_t i = 0; i < f.size(); ++i) {
    if (std::abs(f[i] - 7000000) < 0.4 * d.bands.U) {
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
