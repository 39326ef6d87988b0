#include "pinet/ratings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <stdexcept>

#include "pinet/as_built.h"
#include "pinet/design.h"
#include "support/fixed_design.h"

namespace pinet {
namespace {

using enum element_index;

// Near SWR 1 every load is Rload: the worst cases are the design's own
// figures with the source Rin, and the 10 Rin source takes the design's
// input power.
TEST(Ratings, MatchedLoadGivesTheDesignsFigures) {
  const design_result d = testing::fixed_design();
  const mismatch_ratings m = ratings(d, 1 + 1e-9);
  for (int e = 0; e < 4; ++e) {
    const double I = d.stresses[e].current;
    EXPECT_NEAR(m.source_Rin.elements[e].current_A.value, I, 1e-6 * I) << e;
    EXPECT_NEAR(m.source_Rin.elements[e].loss_W.value, d.stresses[e].loss,
                1e-6 * d.stresses[e].loss);
    EXPECT_NEAR(m.source_Rin.elements[e].reactive_VAr.value, d.stresses[e].reactive,
                1e-6 * std::abs(d.stresses[e].reactive));
  }
  EXPECT_NEAR(m.source_Rin.efficiency_pct.value, d.power.efficiency, 1e-5);
  const rating_sources s = sources_of(d);
  EXPECT_NEAR(loaded_at_f(d, {d.inputs.Rload, 0.0}, s.Rin10).Pin, d.inputs.Pin, 1e-9);
  EXPECT_EQ(s.Rin10.R, 10 * d.inputs.Rin);
}

// An SWR outside (1, 10] is refused: NaN and infinity gave NaN figures.
TEST(Ratings, RefusesAnSwrOutsideTheRange) {
  const design_result d = testing::fixed_design();
  for (const double swr : {1.0, 0.5, -2.0, 10.01, HUGE_VAL, std::nan("")}) {
    EXPECT_THROW(ratings(d, swr), std::invalid_argument) << swr;
  }
  EXPECT_NO_THROW(ratings(d, 10));
}

// The worst cases are the true maxima over the continuous phase: no phase of
// a scan ten times finer than the search's finds more, and the search's
// values are those of the network at their phases.
TEST(Ratings, WorstCasesAreTrueMaxima) {
  parts_choice choice;
  choice.series = e_series::E12;
  const design_result d = as_built(testing::fixed_design(), choice).result;
  for (const double swr : {2.0, 3.0, 10.0}) {
    const mismatch_ratings m = ratings(d, swr);
    const rating_sources s = sources_of(d);
    for (const auto& [rated, src] :
         {std::pair{&m.source_Rin, s.Rin}, std::pair{&m.source_10Rin, s.Rin10}}) {
      per_element<double> most_V{}, most_I{};
      double least_efficiency = INFINITY;
      for (int k = 0; k < 14400; ++k) {
        const double phase = k * 0.025;
        const loaded_network n = loaded_at_f(d, load_at(d.inputs.Rload, swr, phase), src);
        for (int e = 0; e < 4; ++e) {
          most_V[e] = std::max(most_V[e], std::numbers::sqrt2 * abs(n.voltage[e]));
          most_I[e] = std::max(most_I[e], abs(n.current[e]));
        }
        least_efficiency = std::min(least_efficiency, 100 * n.Pload / n.Pin);
      }
      for (int e = 0; e < 4; ++e) {
        const element_rating& r = rated->elements[e];
        EXPECT_GE(r.peak_V.value, most_V[e] * (1 - 1e-15)) << swr << " " << e;
        EXPECT_LE(r.peak_V.value, most_V[e] * (1 + 1e-6)) << swr << " " << e;
        EXPECT_GE(r.current_A.value, most_I[e] * (1 - 1e-15)) << swr << " " << e;
        EXPECT_GE(r.peak_V.phase_deg, 0);
        EXPECT_LT(r.peak_V.phase_deg, 360);
        const loaded_network at =
            loaded_at_f(d, load_at(d.inputs.Rload, swr, r.current_A.phase_deg), src);
        EXPECT_DOUBLE_EQ(abs(at.current[e]), r.current_A.value);
      }
      EXPECT_LE(rated->efficiency_pct.value, least_efficiency * (1 + 1e-15)) << swr;
      // A capacitor's reactive power is negative, a coil's positive.
      EXPECT_LT(rated->elements[C1].reactive_VAr.value, 0);
      EXPECT_GT(rated->elements[L1].reactive_VAr.value, 0);
    }
    // Efficiency depends on the load alone, not on the source.
    EXPECT_NEAR(m.source_Rin.efficiency_pct.value, m.source_10Rin.efficiency_pct.value, 1e-9);
  }
}

}  // namespace
}  // namespace pinet
