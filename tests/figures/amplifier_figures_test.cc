#include "pinet/amplifier_figures.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <variant>

#include "pinet/design.h"

namespace pinet {
namespace {

amplifier_block tetrode_block(const amplifier_parts_request& r) {
  const operating_point point{2500, 0.6, amplifier_class::AB1, {}, {}};
  const amplifier_drive drive = *drive_of(point).drive;
  const design_result d = design({14.2e6, drive.Rin, 50, 12, 3, 250, 250, drive.Pin});
  return amplifier_parts(d, point, drive, r);
}

const figure_value& value(const std::vector<keyed_value>& values, std::string_view key) {
  for (const keyed_value& v : values) {
    if (v.key == key) return v.value;
  }
  throw std::out_of_range(std::string(key));
}

TEST(AmplifierFigures, KeysAreUniqueAndLabelledInBothLanguages) {
  std::set<std::string_view> keys;
  for (const block_figure<amplifier_block>& f : amplifier_figures()) {
    EXPECT_TRUE(keys.insert(f.key).second) << f.key;
    EXPECT_FALSE(f.label.en.empty()) << f.key;
    EXPECT_FALSE(f.label.ru.empty()) << f.key;
  }
}

TEST(AmplifierFigures, TheTetrodesBlock) {
  amplifier_parts_request r;
  r.C_out = 20e-12;
  r.C_stray = 10e-12;
  const auto values = block_values(amplifier_figures(), tetrode_block(r));
  EXPECT_EQ(std::get<std::string_view>(value(values, "operating_class")), "AB1");
  EXPECT_EQ(std::get<std::string_view>(value(values, "formula")), "Rin = Vp/(K*Ip)");
  EXPECT_DOUBLE_EQ(std::get<double>(value(values, "plate_mA")), 600);
  EXPECT_DOUBLE_EQ(std::get<double>(value(values, "efficiency_pct")), 60);
  EXPECT_NEAR(std::get<double>(value(values, "Rin_ohm")), 2777.78, 0.01);
  EXPECT_NEAR(std::get<double>(value(values, "C1_variable_pF")), 4.544, 0.001);
  EXPECT_NEAR(std::get<double>(value(values, "blocking.C_pF")), 80.698, 0.001);
  EXPECT_NEAR(std::get<double>(value(values, "plate_choke.L_uH")), 62.267, 0.001);
  EXPECT_NEAR(std::get<double>(value(values, "safety_choke.L_uH")), 11.208, 0.001);
  // Nothing where nothing applies: no Vmin, no range, no analysis with parts.
  for (const char* key : {"Vmin_V", "C1_range_pF", "at_f.S11", "at_f.efficiency_pct"}) {
    EXPECT_TRUE(std::holds_alternative<std::monostate>(value(values, key))) << key;
  }
  EXPECT_TRUE(std::get<std::vector<std::string_view>>(value(values, "warnings")).empty());
}

TEST(AmplifierFigures, GivenPartsShowTheirAnalysisAndWarnings) {
  amplifier_parts_request r;
  r.C_out = 20e-12;
  r.blocking_C = 50e-12;
  const auto values = block_values(amplifier_figures(), tetrode_block(r));
  EXPECT_TRUE(std::get<bool>(value(values, "blocking.given")));
  EXPECT_GT(std::get<double>(value(values, "at_f.SWR")), 1);
  EXPECT_GT(std::get<double>(value(values, "at_f.blocking_A")), 0);
  EXPECT_EQ(std::get<double>(value(values, "at_f.plate_choke_A")), 0);  // none given
  const auto codes = std::get<std::vector<std::string_view>>(value(values, "warnings"));
  EXPECT_EQ(codes, (std::vector<std::string_view>{"blocking_reactance_high"}));
  // A tube whose output capacitance is above C1 leaves nothing to stand
  // between it and the network: no analysis, and the warning says why.
  r.C_out = 40e-12;
  const auto above = block_values(amplifier_figures(), tetrode_block(r));
  EXPECT_TRUE(std::holds_alternative<std::monostate>(value(above, "at_f.SWR")));
  const auto above_codes = std::get<std::vector<std::string_view>>(value(above, "warnings"));
  EXPECT_EQ(above_codes,
            (std::vector<std::string_view>{"c1_below_tube", "blocking_reactance_high"}));
}

TEST(AmplifierFigures, EveryWarningHasACodeAndWords) {
  std::set<std::string_view> codes;
  for (const amplifier_warning w : kEveryAmplifierWarning) {
    EXPECT_TRUE(codes.insert(amplifier_warning_code(w)).second);
    EXPECT_FALSE(amplifier_warning_text(w).en.empty());
    EXPECT_FALSE(amplifier_warning_text(w).ru.empty());
  }
}

}  // namespace
}  // namespace pinet
