#include <gtest/gtest.h>

#include "pinet/coils.h"

namespace pinet {
namespace {

TEST(CoilMedhurst, ProximityFactorsAtAndBetweenTheTablesPoints) {
  struct row {
    double pitch_wires;
    double shape;
    double factor;
  };
  const row rows[] = {
      {2, 1, 1.67},                      // d/p 0.5, l/D 1
      {1, 0, 5.31},                      // close wound, a flat ring
      {1, 10, 3.23},                     // close wound, l/D 10
      {10, 4, 1.04},                     // d/p 0.1
      {2, 1.5, 1.705},                   // half way from l/D 1 to 2
      {1 / 0.55, 1, (1.67 + 1.94) / 2},  // half way from d/p 0.5 to 0.6
      {1, 20, (3.23 + 3.41) / 2},        // half way to the infinite coil in D/l
      {100, 1, 1.003},                   // towards the isolated wire, d/p 0.01
      {0.5, 1, 5.55},                    // wire overlapping: held at d/p 1
  };
  for (const row& r : rows) {
    EXPECT_NEAR(proximity_factor(r.pitch_wires, r.shape), r.factor, 1e-12)
        << r.pitch_wires << " " << r.shape;
  }
}

TEST(CoilMedhurst, SelfCapacitanceWorkedNumbers) {
  // D = 10 cm, l = 10 cm: 1.126 + 0.8 + 2.7 pF.
  EXPECT_NEAR(self_capacitance(0.1, 0.1), 4.626e-12, 1e-16);
  // D = 5 cm, l = 20 cm: 2.252 + 0.4 + 0.675 pF.
  EXPECT_NEAR(self_capacitance(0.05, 0.2), 3.327e-12, 1e-16);
}

}  // namespace
}  // namespace pinet
