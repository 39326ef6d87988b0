#include "pinet/as_built.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <variant>

#include "pinet/design.h"
#include "pinet/parts_figures.h"
#include "pinet/response.h"
#include "support/design_sample.h"
#include "support/fixed_design.h"

namespace pinet {
namespace {

bool same_bits(const figure_value& a, const figure_value& b) {
  if (a.index() != b.index()) return false;
  if (const double* x = std::get_if<double>(&a)) {
    const double y = std::get<double>(b);
    return std::memcmp(x, &y, sizeof y) == 0;
  }
  return a == b;
}

const figure_value* value_of(const std::vector<keyed_value>& values, std::string_view key) {
  for (const keyed_value& v : values) {
    if (v.key == key) return &v.value;
  }
  return nullptr;
}

// Built with the design's own values, the network is the design: every
// figure the block shares with the design is the same to the bit, but the
// powers, which are physical here (Pout into the load, not Pin less the
// losses) and agree to the analysis's single-precision rounding.
TEST(AsBuilt, UnchangedValuesGiveTheDesignsFigures) {
  for (std::uint64_t i = 0; i < 40; ++i) {
    const design_with_extras d = design_and_extras(testing::sampled_design(i));
    const as_built_network n = as_built(d.result, {});
    const std::vector<keyed_value> design = figure_values(d.result, d.extras);
    for (const keyed_value& v : as_built_values(n)) {
      const figure_value* same = value_of(design, v.key);
      if (v.key == "Pout_W" || v.key == "efficiency_pct") {
        const double a = std::get<double>(v.value), b = std::get<double>(*same);
        EXPECT_NEAR(a, b, 1e-6 * std::abs(b)) << i << " " << v.key;
      } else if (v.key == "Pin_W") {
        EXPECT_NEAR(std::get<double>(v.value), d.result.inputs.Pin, 1e-6 * d.result.inputs.Pin);
      } else if (same) {
        EXPECT_TRUE(same_bits(v.value, *same)) << i << " " << v.key;
      }
    }
    EXPECT_EQ(n.result.bands.U, d.result.bands.U);
    EXPECT_EQ(n.result.bands.S11, d.result.bands.S11);
  }
}

// With other values, the analysis at F agrees with the network's response
// evaluated independently at F, driven by the design's EMF behind Rin.
TEST(AsBuilt, ChangedValuesAgreeWithTheResponseAtF) {
  const design_result d = testing::fixed_design();
  for (const part_pick pick : {part_pick::nearest, part_pick::pair}) {
    parts_choice choice;
    choice.series = e_series::E12;
    choice.pick = pick;
    choice.L2 = 3.3e-6;
    const as_built_network n = as_built(d, choice);
    EXPECT_NE(n.result.elements.C1, d.elements.C1);
    EXPECT_EQ(n.result.elements.L1, d.elements.L1);
    EXPECT_EQ(n.result.elements.L2, 3.3e-6);
    EXPECT_EQ(n.result.match.E.re, d.match.E.re);
    EXPECT_EQ(n.result.match.E.im, d.match.E.im);
    const network_response r = response_at(n.result, d.inputs.F);
    const auto close = [](cplx a, cplx b) { return abs(a - b) <= 1e-9 * abs(b); };
    EXPECT_TRUE(close(n.result.match.Zin, r.Zin));
    EXPECT_NEAR(n.result.match.S11, r.S11, 1e-9);
    EXPECT_TRUE(close(n.result.match.V_load, r.V_load));
    const cplx currents[4] = {r.I_C1, r.I_L1, r.I_C2, r.I_L2};
    for (int e = 0; e < 4; ++e) {
      EXPECT_NEAR(n.result.stresses[e].current, abs(currents[e]), 1e-9 * abs(currents[e]));
    }
    const cplx i_in = r.V_in / r.Zin;
    EXPECT_NEAR(n.Pin, (r.V_in * conj(i_in)).re, 1e-9 * n.Pin);
    const double Pout = abs(r.V_load) * abs(r.V_load) / d.inputs.Rload;
    EXPECT_NEAR(n.result.power.Pout, Pout, 1e-9 * Pout);
    // The power balance: in = out + the element losses.
    EXPECT_NEAR(n.Pin, n.result.power.Pout + n.result.power.loss, 1e-6 * n.Pin);
    EXPECT_NEAR(n.result.power.efficiency, 100 * n.result.power.Pout / n.Pin, 1e-12);
  }
}

TEST(AsBuilt, PartsAndValuesGivenByHand) {
  const design_result d = testing::fixed_design();
  parts_choice choice;
  choice.series = e_series::E24;
  choice.pick = part_pick::pair;
  choice.C2 = 330e-12;  // by hand, over the series
  const as_built_network n = as_built(d, choice);
  EXPECT_EQ(n.C1_parts, (std::vector<double>{82e-12, 11e-12}));
  EXPECT_EQ(n.C2_parts, (std::vector<double>{330e-12}));
  EXPECT_EQ(n.result.elements.C2, 330e-12);
  for (const double bad : {0.0, -1e-12, std::nan(""), HUGE_VAL}) {
    parts_choice wrong;
    wrong.L1 = bad;
    EXPECT_THROW(as_built(d, wrong), std::invalid_argument) << bad;
  }
  // Positive and finite, but so far from the design's values that the
  // network's figures leave the range of a double: refused, where before
  // they were NaN and infinite.
  for (const double huge : {1e300, std::numeric_limits<double>::max()}) {
    parts_choice far;
    far.C1 = huge;
    far.C2 = 1e-300;
    far.L1 = huge;
    EXPECT_THROW(as_built(d, far), std::invalid_argument) << huge;
    // The same reason without an exception, for the page.
    EXPECT_NE(as_built_refusal(d, far).find("beyond the range of the calculation"),
              std::string::npos);
  }
  EXPECT_EQ(as_built_refusal(d, choice), "");
  parts_choice negative;
  negative.C2 = -1e-12;
  EXPECT_EQ(as_built_refusal(d, negative), "C2 must be a positive number");
}

}  // namespace
}  // namespace pinet
