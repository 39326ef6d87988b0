#include "sweeps/response_peak.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "design/pipeline.h"
#include "pinet/design.h"
#include "pinet/response.h"
#include "support/design_sample.h"
#include "sweeps/reference_walks.h"
#include "sweeps/response_bands.h"

namespace pinet {
namespace {

TEST(ReferencePeak, RefinedBetweenTheWalksPoints) {
  // A resonance whose top lies between the points of the walk.
  auto resonance = [](double f) { return 1 / (1 + std::pow((f - 123.456) / 5, 2)); };
  const response_peak p = testing::peak_of({1, 1000, 10}, resonance);
  EXPECT_NEAR(p.f, 123.456, 1e-6);
  EXPECT_NEAR(p.value, 1, 1e-12);
}

TEST(ReferencePeak, AtAnEndOfTheRange) {
  auto rising = [](double f) { return f; };
  const response_peak top = testing::peak_of({1, 100, 7}, rising);
  EXPECT_EQ(top.f, 100);  // 100 is not a point of the walk from 1 in steps of 7
  const response_peak bottom = testing::peak_of({1, 100, 7}, [](double f) { return -f; });
  EXPECT_EQ(bottom.f, 1);
}

// The walk in vector lanes on |V_load|^2 finds the peak that the walk on the
// exact load voltage finds, over the response sweep's range behind 10*Rin
// (the I response) and Rin.
TEST(LoadVoltagePeak, AsTheWalkOnTheExactVoltage) {
  for (std::uint64_t i = 0; i < 300; ++i) {
    const design_result d = design(testing::sampled_design(i));
    const double F = d.inputs.F;
    const double upper = response_upper_edge(F, d.synthesis.Qn1);
    const search_range range{kGridOrigin, upper, sweep_grid_for(F, kGridOrigin, upper).df};
    for (const double rs : {10 * d.inputs.Rin, d.inputs.Rin}) {
      SCOPED_TRACE("sampled design " + std::to_string(i) + ", rs " + std::to_string(rs));
      const response_peak lanes =
          load_voltage_peak(element_values_of(d), d.match.E, rs, d.inputs.Rload, range);
      const response_peak exact =
          testing::peak_of(range, [&](double f) { return abs(response_at(d, f, rs).V_load); });
      EXPECT_NEAR(lanes.value, exact.value, 1e-12 * exact.value);
      EXPECT_NEAR(lanes.f, exact.f, 1e-6 * exact.f);
    }
  }
}

}  // namespace
}  // namespace pinet
