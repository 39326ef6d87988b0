#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "pinet/coils.h"

namespace pinet {
namespace {

TEST(CoilRoundWire, SkinDepthOfAnnealedCopper) {
  // sqrt(1.7241e-8 / (pi 1e6 4e-7 pi)) = 66.085 um at 1 MHz, and 1/sqrt(f).
  EXPECT_NEAR(skin_depth(1e6), 66.085e-6, 0.001e-6);
  EXPECT_NEAR(skin_depth(4e6) * 2, skin_depth(1e6), 1e-15);
}

TEST(CoilRoundWire, AcRatioMatchesKelvinFunctionsComputedApart) {
  // R/Rdc of an isolated round wire from ber and bei evaluated to 30 digits
  // by an arbitrary-precision library, at wire diameter / skin depth.
  struct row {
    double d_over_delta;
    double ratio;
  };
  const row rows[] = {{1, 1.0013007285557946},
                      {3, 1.0973282460892441},
                      {10, 2.7681076007342901},
                      {20, 5.2593018575107975},
                      {30, 7.7562295387734382}};
  const double f = 1e6;
  for (const row& r : rows) {
    const double d = r.d_over_delta * skin_depth(f);
    EXPECT_NEAR(wire_ac_ratio(d, f) / r.ratio, 1, 2e-5) << r.d_over_delta;
  }
}

TEST(CoilRoundWire, AcRatioIsContinuousAndRising) {
  const double f = 7e6;
  double previous = 0;
  for (double d_over_delta = 0.01; d_over_delta < 400; d_over_delta *= 1.01) {
    const double ratio = wire_ac_ratio(d_over_delta * skin_depth(f), f);
    EXPECT_GE(ratio, previous) << d_over_delta;
    EXPECT_GE(ratio, 1);
    previous = ratio;
  }
  // Thin wire: 1 + (r/delta)^4 / 48.
  const double d = 0.4 * skin_depth(f);
  EXPECT_NEAR(wire_ac_ratio(d, f) - 1, std::pow(0.2, 4) / 48, 1e-7);
}

TEST(CoilRoundWire, CapacityIsTheDcRatingOverTheSquareRootOfTheAcRatio) {
  // 2 mm at 7 MHz and 2.82 A/mm^2: 8.86 A at DC, over sqrt(R_ac/R_dc).
  const double d = 0.002;
  const double dc = kDefaultCurrentDensity * std::numbers::pi * d * d / 4;
  EXPECT_NEAR(dc, 8.858, 0.001);
  EXPECT_NEAR(wire_capacity(d, 7e6, kDefaultCurrentDensity), dc / std::sqrt(wire_ac_ratio(d, 7e6)),
              1e-12);
  // Equal heating: the AC loss per metre at the capacity is the DC loss at J.
  const double ac = wire_capacity(d, 7e6, kDefaultCurrentDensity);
  EXPECT_NEAR(ac * ac * wire_ac_ratio(d, 7e6), dc * dc, 1e-9);
}

TEST(CoilWireTable, MetricSizesAndTheirNearestAwg) {
  const auto sizes = wire_diameters();
  EXPECT_DOUBLE_EQ(sizes.front(), 0.0001);
  EXPECT_DOUBLE_EQ(sizes.back(), 0.0063);
  for (std::size_t i = 1; i < sizes.size(); ++i) EXPECT_GT(sizes[i], sizes[i - 1]);
  struct row {
    double d;
    int awg;
  };
  // ASTM B258 diameters: 14 is 1.628 mm, 12 is 2.053 mm, 24 is 0.511 mm,
  // 4 is 5.189 mm.
  for (const row& r : {row{0.001628, 14}, row{0.002, 12}, row{0.0005, 24}, row{0.005, 4},
                       row{0.0001, 38}, row{0.02, 0}, row{1e-6, 40}}) {
    EXPECT_EQ(nearest_awg(r.d), r.awg) << r.d;
  }
}

// A tube's wall as a plane conductor fed from one face: many skin depths
// thick it is the rod's skin, at pi/2 skin depths tanh(pi/2) of it (the
// least), and thin it is the wall's own DC resistance, delta/t of the skin.
TEST(CoilTube, WallRatioAtItsKnownPoints) {
  const double f = 1.8e6;
  const double delta = skin_depth(f);
  const auto tube = [&](double wall) { return conductor{conductor_kind::tube, 0.01, wall}; };
  EXPECT_EQ(wall_ratio(conductor{conductor_kind::wire, 0.01, 0}, f), 1);
  EXPECT_NEAR(wall_ratio(tube(20 * delta), f), 1, 1e-15);
  EXPECT_NEAR(wall_ratio(tube(3 * delta), f), 1, 0.01);
  EXPECT_NEAR(wall_ratio(tube(std::numbers::pi / 2 * delta), f), std::tanh(std::numbers::pi / 2),
              1e-12);
  EXPECT_NEAR(wall_ratio(tube(0.02 * delta), f) * 0.02, 1, 1e-4);
  // A thick-walled tube is the rod of its diameter.
  EXPECT_EQ(conductor_resistance(tube(1e-3), 28e6),
            conductor_resistance(conductor{conductor_kind::wire, 0.01, 0}, 28e6));
}

TEST(CoilTube, TheTablesWireFirstThenTubesEachAscending) {
  const auto table = conductor_table();
  EXPECT_EQ(table.size(), wire_diameters().size() + 13);
  for (std::size_t i = 1; i < table.size(); ++i) {
    if (table[i].kind == table[i - 1].kind) {
      EXPECT_GT(table[i].diameter, table[i - 1].diameter);
    }
    EXPECT_FALSE(table[i].kind == conductor_kind::wire &&
                 table[i - 1].kind == conductor_kind::tube);
  }
  // EN 1057's 6 x 1 mm and ASTM B280's 1/4 inch (0.030 inch wall) are there.
  const auto has = [&](double d, double wall) {
    for (const conductor& c : table) {
      if (c.kind == conductor_kind::tube && std::abs(c.diameter - d) < 1e-9 &&
          std::abs(c.wall - wall) < 1e-9)
        return true;
    }
    return false;
  };
  EXPECT_TRUE(has(6e-3, 1e-3));
  EXPECT_TRUE(has(6.35e-3, 0.762e-3));
  EXPECT_TRUE(has(19.05e-3, 0.889e-3));
}

}  // namespace
}  // namespace pinet
