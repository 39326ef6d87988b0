#include "pinet/optimum_figures.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace pinet::optimum_figures_tests {

// The block's figures in display units: a band objective in percent of F, a
// limit on C1 in pF, the limit's worst band in MHz; the keys are unique.
TEST(OptimumFigures, DisplayUnitsOfARealOptimum) {
  optimise_problem p;
  p.inputs = {.F = 28.5e6, .Rin = 3000, .Rload = 50, .Q01 = 200, .Q02 = 200, .Pin = 100};
  p.objective = optimise_objective::band;
  p.limits.min_C1 = 50e-12;
  const optimum o = optimise(p);
  ASSERT_EQ(o.constraints.size(), 1u);

  std::set<std::string> keys;
  for (const auto& entry : optimum_figures())
    EXPECT_TRUE(keys.insert(std::string(entry.key)).second);
  const std::vector<keyed_value> values = block_values(optimum_figures(), o);
  auto value_of = [&](std::string_view key) {
    for (const keyed_value& v : values) {
      if (v.key == key) return v.value;
    }
    return figure_value{};
  };
  EXPECT_EQ(std::get<std::string_view>(value_of("objective")), "band");
  EXPECT_EQ(std::get<std::string_view>(value_of("unit")), "%");
  const double width = o.designs[0].extras.exact_U->width();
  EXPECT_DOUBLE_EQ(std::get<double>(value_of("value")), 100 * width / 28.5e6);

  const std::vector<keyed_value> c1 = block_values(constraint_figures(), o.constraints[0]);
  EXPECT_EQ(std::get<std::string_view>(c1[0].value), "min_c1");
  EXPECT_EQ(std::get<std::string_view>(c1[1].value), "pF");
  EXPECT_DOUBLE_EQ(std::get<double>(c1[2].value), 50);
  EXPECT_DOUBLE_EQ(std::get<double>(c1[3].value), o.designs[0].result.elements.C1 * 1e12);
  EXPECT_DOUBLE_EQ(std::get<double>(c1[6].value), 28.5);
}

}  // namespace pinet::optimum_figures_tests
