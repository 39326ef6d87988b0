#include <gtest/gtest.h>

#include <set>
#include <string>

#include "pinet/design.h"
#include "pinet/figures.h"
#include "support/fixed_design.h"

namespace pinet {
namespace {

TEST(DesignFigures, KeysAreUniqueAndFoundWithTheirLabels) {
  std::set<std::string_view> keys;
  for (const figure_entry& entry : design_figures()) {
    EXPECT_TRUE(keys.insert(entry.key).second) << entry.key;
    EXPECT_EQ(find_figure(entry.key), &entry);
    EXPECT_FALSE(entry.label.ru.empty()) << entry.key;
    EXPECT_FALSE(entry.label.en.empty()) << entry.key;
    // A unit in the key is the unit of the entry: "C1_pF" is in pF.
    if (!entry.unit.empty() && entry.unit != "%" && entry.unit != "VAr" && entry.key != "S11") {
      EXPECT_TRUE(entry.key.ends_with("_" + std::string(entry.unit)) ||
                  entry.key.starts_with("bandwidth_grid_" + std::string(entry.unit)))
          << entry.key;
    }
  }
  EXPECT_EQ(find_figure("C3_pF"), nullptr);
}

// The reader of a number gives the SI value times the entry's scale.
TEST(DesignFigures, NumbersAreTheirSiValuesTimesTheScale) {
  const design_with_extras x = design_and_extras(testing::typical_inputs());
  const struct {
    std::string_view key;
    double si;
  } cases[] = {
      {"inputs.F_MHz", x.result.inputs.F},
      {"C1_pF", x.result.elements.C1},
      {"L2_uH", x.result.elements.L2},
      {"bandwidth_grid_kHz.S11", x.result.bands.S11},
      {"elements.C2.peak_V", x.extras.peak_voltage[2]},
      {"bandwidth_exact.U.low_MHz", x.extras.exact_U->low},
  };
  for (const auto& c : cases) {
    const figure_entry& entry = *find_figure(c.key);
    const double shown = std::get<double>(entry.read(x.result, x.extras));
    EXPECT_NEAR(shown, c.si * entry.scale, 1e-14 * shown) << c.key;
  }
}

// The screen's own conversions, kept beside JSON's so that neither changes.
TEST(DesignFigures, ScreenConversionsDifferWhereTheScreenDoes) {
  design_inputs in = testing::typical_inputs();
  in.F = 0.1 * 1000000;
  const design_result d = design(in);
  const figure_entry& F = *find_figure("inputs.F_MHz");
  EXPECT_EQ(std::get<double>(F.read(d, {})), 0.1);  // the typed MHz
  EXPECT_EQ(screen_value(F, d), in.F * 0.000001);   // the screen's product
  EXPECT_NE(screen_value(F, d), 0.1);

  const figure_entry& reactive = *find_figure("elements.C1.reactive_VAr");
  EXPECT_LT(std::get<double>(reactive.read(d, {})), 0);  // signed in JSON
  EXPECT_EQ(screen_value(reactive, d), -std::get<double>(reactive.read(d, {})));
}

TEST(DesignFigures, AnAbsentBandReadsNothingAndWarningsReadTheirCodes) {
  design_result d = testing::fixed_design();
  design_extras x;
  x.warnings = {warning::qn1_raised, warning::no_band_S11};
  EXPECT_TRUE(std::holds_alternative<std::monostate>(
      find_figure("bandwidth_exact.S11.width_kHz")->read(d, x)));
  EXPECT_TRUE(find_figure("bandwidth_exact.S11.width_kHz")->part_of_optional_object);
  const auto codes = std::get<std::vector<std::string_view>>(find_figure("warnings")->read(d, x));
  EXPECT_EQ(codes, (std::vector<std::string_view>{"qn1_raised", "no_band_S11"}));
  for (const std::string_view code : codes) {
    EXPECT_EQ(warning_code(*warning_of_code(code)), code);
  }
  EXPECT_FALSE(warning_of_code("nothing").has_value());
}

}  // namespace
}  // namespace pinet
