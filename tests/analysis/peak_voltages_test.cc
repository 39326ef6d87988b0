#include "analysis/peak_voltages.h"

#include <gtest/gtest.h>

#include <cmath>

#include "pinet/design.h"
#include "pinet/response.h"
#include "support/design_sample.h"
#include "support/fixed_design.h"

namespace pinet {
namespace {

// |I|*|Z| of each element against the voltages between the nodes it joins,
// read from the response at F: a different road through the same network.
TEST(PeakVoltages, EqualTheNodeVoltagesAcrossEachElement) {
  for (std::uint64_t i = 0; i < 40; ++i) {
    const design_result d = design(testing::sampled_design(i));
    SCOPED_TRACE(i);
    const network_response r = response_at(d, d.inputs.F);
    const double across[4] = {abs(r.V_in), abs(r.V_in - r.V_mid), abs(r.V_mid),
                              abs(r.V_mid - r.V_load)};
    const per_element<double> peak = peak_voltages(d);
    for (int e = 0; e < 4; ++e) {
      EXPECT_NEAR(peak[e] / (std::sqrt(2.0) * across[e]), 1, 1e-5) << "element " << e;
    }
  }
}

TEST(PeakVoltages, TypicalDesign) {
  // F = 7 MHz, 100 W into 2000 ohm: about 630 V peak across C1, as
  // sqrt(2 * 100 W * 2000 ohm) for a matched input.
  const per_element<double> peak = peak_voltages(testing::fixed_design());
  EXPECT_NEAR(peak[element_index::C1], std::sqrt(2 * 100 * 2000.0), 2);
}

}  // namespace
}  // namespace pinet
