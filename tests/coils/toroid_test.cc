#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "coils/coil_warnings.h"
#include "pinet/coils.h"

namespace pinet {
namespace {

coil_options on_core(const char* name) {
  coil_options o;
  o.kind = coil_kind::toroid;
  o.core = name;
  return o;
}

TEST(CoilToroid, TurnsFromAlAndTheFluxDensity) {
  // T-200-2: AL 120 uH per 100 turns; 8 uH needs 100 sqrt(8/120) = 25.8
  // turns.
  const coil_request r{8e-6, 7e6, 1.8};
  const coil_winding w = wind_coil(r, on_core("T-200-2"));
  EXPECT_NEAR(w.turns, 100 * std::sqrt(8.0 / 120), 1e-9);
  EXPECT_NEAR(w.L, 8e-6, 1e-15);
  EXPECT_EQ(w.core, "T-200-2");
  EXPECT_DOUBLE_EQ(*w.AL_spread, 0.1);
  EXPECT_FALSE(w.Q_estimated);
  // B = V_rms / (4.44 f N A_e), with 4.44 = sqrt(2) pi; A_e of 0.375 x 0.55
  // inches.
  const double area = 0.375 * 0.55 * 0.0254 * 0.0254;
  const double v_rms = r.current * 2 * std::numbers::pi * r.F * r.L;
  EXPECT_NEAR(*w.B_peak, v_rms / (std::numbers::sqrt2 * std::numbers::pi * r.F * w.turns * area),
              1e-12);
  // 5.93 mT at 7 MHz is past the 5.7 mT (57 gauss) that the core stands.
  EXPECT_NEAR(*w.B_peak, 5.93e-3, 0.01e-3);
  EXPECT_TRUE(testing::has_warning(w, coil_warning::flux_above_limit));
  EXPECT_FALSE(testing::has_warning(wind_coil({8e-6, 7e6, 1.6}, on_core("T-200-2")),
                                    coil_warning::flux_above_limit));
  EXPECT_FALSE(testing::has_warning(w, coil_warning::ferrite_core));
}

TEST(CoilToroid, WholeTurnsMixRangeAndFerrite) {
  coil_options whole = on_core("T-50-6");
  whole.turns = turns_rule::whole;
  const coil_winding w = wind_coil({1.1e-6, 14e6, 0.1}, whole);
  EXPECT_EQ(w.turns, 17);  // 100 sqrt(1.1 / 40) = 16.6, AL 40 uH per 100 turns
  EXPECT_NEAR(w.L, 4e-9 * 17 * 17, 1e-18);
  EXPECT_FALSE(testing::has_warning(w, coil_warning::flux_above_limit));
  EXPECT_FALSE(testing::has_warning(w, coil_warning::outside_mix_range));
  EXPECT_TRUE(testing::has_warning(wind_coil({1e-6, 50e6, 0.1}, on_core("T-50-6")),
                                   coil_warning::outside_mix_range));
  const coil_winding f = wind_coil({20e-6, 1e6, 0.5}, on_core("FT-240-61"));
  EXPECT_TRUE(testing::has_warning(f, coil_warning::ferrite_core));
  // Thick wire on a small core: the turns do not fit its hole.
  coil_options thick = on_core("T-50-2");
  thick.wire_diameter = 0.002;
  EXPECT_TRUE(
      testing::has_warning(wind_coil({10e-6, 3.6e6, 1}, thick), coil_warning::wire_does_not_fit));
}

TEST(CoilToroid, FluxLimitFollowsThePublishedPoints) {
  // Amidon's guide: 250, 150, 57, 42, 36 and 30 gauss at 0.1, 1, 7, 14, 21
  // and 28 MHz.
  EXPECT_NEAR(flux_density_limit(1e6), 15e-3, 1e-15);
  EXPECT_NEAR(flux_density_limit(7e6), 5.7e-3, 1e-15);
  EXPECT_NEAR(flux_density_limit(14e6), 4.2e-3, 1e-15);
  EXPECT_NEAR(flux_density_limit(28e6), 3.0e-3, 1e-15);
  EXPECT_NEAR(flux_density_limit(0.05e6), 25e-3, 1e-15);  // held below 0.1 MHz
  double previous = 1;
  for (double f = 0.1e6; f <= 60e6; f *= 1.05) {
    EXPECT_LE(flux_density_limit(f), previous);
    previous = flux_density_limit(f);
  }
}

TEST(CoilToroid, CoreTableIsConsistent) {
  for (const coil_core& c : coil_cores()) {
    EXPECT_EQ(find_coil_core(c.name), &c);
    EXPECT_GT(c.outer_diameter, c.inner_diameter) << c.name;
    EXPECT_GT(c.AL, 0) << c.name;
    EXPECT_LT(c.f_low, c.f_high) << c.name;
  }
  EXPECT_EQ(find_coil_core("T-1-1"), nullptr);
}

}  // namespace
}  // namespace pinet
