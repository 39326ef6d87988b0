// The default loss limit against an independent reference: the heat a
// horizontal copper cylinder sheds into still air at 20 degrees C when it
// is 40 degrees C warmer, by free convection (Churchill and Chu, Int. J.
// Heat Mass Transfer 18 (1975) 1049) and radiation.
#include <gtest/gtest.h>

#include <cmath>

#include "pinet/coils.h"

namespace pinet {
namespace {

// Air at the film temperature, 40 degrees C (Incropera's table A.4).
constexpr double kNu = 1.70e-5;   // kinematic viscosity, m^2/s
constexpr double kK = 0.0271;     // conductivity, W/(m K)
constexpr double kPr = 0.705;     // Prandtl number
constexpr double kFilm = 313.15;  // K
constexpr double kRise = 40;      // K

// W/m^2 shed by free convection from a horizontal cylinder of diameter d.
double convection(double d) {
  const double alpha = kNu / kPr;
  const double rayleigh = 9.81 / kFilm * kRise * d * d * d / (kNu * alpha);
  const double root = 0.60 + 0.387 * std::pow(rayleigh, 1.0 / 6) /
                                 std::pow(1 + std::pow(0.559 / kPr, 9.0 / 16), 8.0 / 27);
  return root * root * kK / d * kRise;
}

// W/m^2 radiated at emissivity e from 60 to 20 degrees C.
double radiation(double e) {
  return 5.670374419e-8 * e * (std::pow(333.15, 4) - std::pow(293.15, 4));
}

TEST(CoilLossLimit, McLymansRuleAtFortyDegreesAndFreeAirAroundTankCoilWire) {
  // The rule, 450 (W/cm^2)^0.826 degrees C, gives 40 at the default.
  EXPECT_NEAR(450 * std::pow(kDefaultLossPerArea * 1e-4, 0.826), 40, 0.05);
  // For 4 and 6 mm conductors the physics brackets it, from bright copper
  // (emissivity 0.05) to oxidised (0.6).
  for (double d : {0.004, 0.006}) {
    EXPECT_LT(convection(d) + radiation(0.05), kDefaultLossPerArea) << d;
    EXPECT_GT(convection(d) + radiation(0.6), kDefaultLossPerArea) << d;
  }
  // Thin wire sheds more per area than the rule allows, the largest tube
  // less: the rule is cautious for the one and generous for the other.
  EXPECT_GT(convection(0.002), 1.3 * kDefaultLossPerArea);
  EXPECT_LT(convection(0.01905) + radiation(0.05), 0.6 * kDefaultLossPerArea);
}

}  // namespace
}  // namespace pinet
