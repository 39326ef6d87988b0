#include "pinet/coil_figures.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <variant>

#include "pinet/coils.h"

namespace pinet {
namespace {

// The SI value behind each number of the block, by the key within a coil.
std::optional<double> coil_si(const coil_winding& w, const std::string& field) {
  if (field == "turns") return w.turns;
  if (field == "former_mm") return w.former_diameter;
  if (field == "mean_diameter_mm") return w.mean_diameter;
  if (field == "wire_mm") return w.wire_diameter;
  if (field == "wall_mm") return w.wall;
  if (field == "Q_apparent") return w.Q_apparent;
  if (field == "loss_W") return w.loss;
  if (field == "loss_W_cm2") return w.loss_per_area;
  if (field == "pitch_mm") return w.pitch;
  if (field == "length_mm") return w.length;
  if (field == "wire_length_m") return w.wire_length;
  if (field == "L_uH") return w.L;
  if (field == "L_apparent_uH") return w.L_apparent;
  if (field == "Q_estimated") return w.Q_estimated;
  if (field == "C_self_pF") return w.C_self;
  if (field == "SRF_MHz") return w.SRF;
  if (field == "B_mT") return w.B_peak;
  if (field == "AL_spread_pct") return w.AL_spread;
  return std::nullopt;
}

// Every number of the block is its SI value times the entry's scale, each
// coil read from its own winding; what a kind or a conductor lacks is
// nothing. L1 is of tube (30 A at 7 MHz), L2 of wire.
TEST(CoilFigures, EveryNumberIsItsSiValueInTheDisplayUnit) {
  coil_options toroid;
  toroid.kind = coil_kind::toroid;
  toroid.core = "T-130-6";
  const coil_winding air = wind_coil({8e-6, 7e6, 30}, {});
  ASSERT_EQ(air.conductor, conductor_kind::tube);
  const coil_winding ring = wind_coil({3e-6, 7e6, 1.3}, toroid);
  const coils_block block{air, ring, std::nullopt};
  std::set<std::string> keys;
  for (const block_figure<coils_block>& entry : coil_figures()) {
    const std::string key(entry.key);
    EXPECT_TRUE(keys.insert(key).second) << key;
    const coil_winding& w = key.starts_with("L1.") ? air : ring;
    const std::string field = key.substr(3);
    const figure_value v = entry.read(block);
    if (field == "kind") {
      EXPECT_EQ(std::get<std::string_view>(v), key.starts_with("L1.") ? "air" : "toroid");
    } else if (field == "conductor") {
      EXPECT_EQ(std::get<std::string_view>(v), key.starts_with("L1.") ? "tube" : "wire");
    } else if (field == "core") {
      if (&w == &ring) {
        EXPECT_EQ(std::get<std::string_view>(v), "T-130-6");
      } else {
        EXPECT_TRUE(std::holds_alternative<std::monostate>(v));
      }
    } else if (field == "warnings") {
      EXPECT_EQ(std::get<std::vector<std::string_view>>(v).size(), w.warnings.size());
    } else if (field == "wire_awg") {  // a whole number, written as one; none for a tube
      if (w.wire_awg) {
        EXPECT_EQ(std::get<std::int64_t>(v), *w.wire_awg);
      } else {
        EXPECT_TRUE(std::holds_alternative<std::monostate>(v)) << key;
      }
    } else {
      const std::optional<double> si = coil_si(w, field);
      ASSERT_TRUE(coil_si(air, field) || coil_si(ring, field)) << key;
      if (!si) {
        EXPECT_TRUE(std::holds_alternative<std::monostate>(v)) << key;
      } else {
        EXPECT_EQ(std::get<double>(v), *si * entry.scale) << key;
      }
    }
  }
  EXPECT_EQ(keys.size(), 46u);
  for (const block_figure<coils_block>& entry : coil_loop_figures()) {
    EXPECT_TRUE(std::holds_alternative<std::monostate>(entry.read(block))) << entry.key;
  }
}

// A coil that cannot be wound has no figure at all; the other keeps its own.
TEST(CoilFigures, ACoilNotWoundIsNothing) {
  const coils_block block{wind_coil({8e-6, 7e6, 1.8}, {}), std::nullopt, std::nullopt};
  for (const block_figure<coils_block>& entry : coil_figures()) {
    const bool nothing = std::holds_alternative<std::monostate>(entry.read(block));
    if (entry.key.starts_with("L2.")) {
      EXPECT_TRUE(nothing) << entry.key;
    } else if (entry.key == "L1.turns" || entry.key == "L1.loss_W_cm2") {
      EXPECT_FALSE(nothing) << entry.key;
    }
  }
}

}  // namespace
}  // namespace pinet
