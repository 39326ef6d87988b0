#include "pinet/inputs.h"

#include <gtest/gtest.h>

#include <set>

#include "support/fixed_design.h"

namespace pinet {
namespace {

// Each description is found by its quantity and reads its own field.
TEST(InputDescriptors, EachReadsItsOwnQuantity) {
  const design_inputs in = testing::typical_inputs();
  std::set<std::string_view> options;
  for (const input_descriptor& d : input_descriptors()) {
    EXPECT_EQ(&describe(d.q), &d);
    EXPECT_EQ(quantity_name(d.q), d.name);
    if (d.q == quantity::Qn2max) {
      EXPECT_EQ(d.field, nullptr);
      continue;
    }
    EXPECT_TRUE(options.insert(d.option).second) << d.option;
    EXPECT_EQ(in.*d.field, value_of(in, d.q)) << d.name;
  }
  EXPECT_EQ(options.size(), 8u);
  EXPECT_EQ(value_of(in, quantity::F), 7e6);
  EXPECT_EQ(value_of(in, quantity::Qn2), 3);
}

// F is typed in MHz and held in Hz; the screen's product and the typed
// value's quotient are both kept.
TEST(InputDescriptors, FrequencyScales) {
  const input_descriptor& F = describe(quantity::F);
  EXPECT_EQ(F.unit.en, "MHz");
  EXPECT_EQ(0.1 * F.scale / F.scale, 0.1);
  EXPECT_NE(0.1 * F.scale * F.screen_scale, 0.1);  // 0.09999999999999999 on the screen
  EXPECT_EQ(describe(quantity::Rin).scale, 1);
}

}  // namespace
}  // namespace pinet
