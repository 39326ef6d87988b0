#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>

#include "pinet/coils.h"
#include "pinet/design.h"
#include "support/fixed_design.h"

namespace pinet {
namespace {

TEST(CoilEstimatedQ, ReachesTheFixedPointOfItsOwnCoils) {
  const design_inputs in = testing::typical_inputs();
  const estimated_q_design e = design_with_estimated_q(in, {});
  EXPECT_GE(e.iterations, 2);
  EXPECT_LE(e.iterations, 50);
  // The design used these Qs, and its own coils give them back.
  EXPECT_EQ(e.design.result.inputs.Q01, e.Q01_used);
  EXPECT_EQ(e.design.result.inputs.Q02, e.Q02_used);
  EXPECT_NEAR(*e.coils.L1.Q_estimated / e.Q01_used, 1, 1e-6);
  EXPECT_NEAR(*e.coils.L2.Q_estimated / e.Q02_used, 1, 1e-6);
  // It is the ordinary design at those Qs, bit for bit.
  design_inputs at_used = in;
  at_used.Q01 = e.Q01_used;
  at_used.Q02 = e.Q02_used;
  const design_result again = design(at_used);
  EXPECT_EQ(again.elements.L1, e.design.result.elements.L1);
  EXPECT_EQ(again.power.efficiency, e.design.result.power.efficiency);
  // The coils wound for that design, with its currents.
  EXPECT_NEAR(e.coils.L1.L, again.elements.L1, 1e-9 * again.elements.L1);
  EXPECT_TRUE(e.note.empty());
  // Better coils than Q 200 lose less.
  EXPECT_GT(e.Q01_used, 200);
  EXPECT_GT(e.design.result.power.efficiency, testing::fixed_design().power.efficiency);
  // The inputs' own Q01 and Q02 are not read.
  design_inputs other = in;
  other.Q01 = 0;
  other.Q02 = -5;
  EXPECT_EQ(design_with_estimated_q(other, {}).Q01_used, e.Q01_used);
}

TEST(CoilEstimatedQ, AWireCycleKeepsTheLargerWireAndSaysSo) {
  // At this current density L1's current sits on the edge between 2.5 and
  // 2.8 mm: the thicker wire raises Q, which lowers the current, which
  // takes the thinner wire, and so on.
  coil_options o;
  o.current_density = 1.86329128e6;
  const estimated_q_design e = design_with_estimated_q(testing::typical_inputs(), o);
  EXPECT_EQ(e.note, "the wire of L1 cycled between 2.5 mm and 2.8 mm: the larger is kept");
  EXPECT_DOUBLE_EQ(e.coils.L1.wire_diameter, 0.0028);
  EXPECT_NEAR(*e.coils.L1.Q_estimated / e.Q01_used, 1, 1e-6);
  EXPECT_NEAR(*e.coils.L2.Q_estimated / e.Q02_used, 1, 1e-6);
}

TEST(CoilEstimatedQ, RefusesAQOutsideTheBoxNamingTheCoil) {
  // At 1500 W, L1 wants 5 mm wire, whose Q is above 1000.1.
  design_inputs in = testing::typical_inputs();
  in.Pin = 1500;
  try {
    design_with_estimated_q(in, {});
    ADD_FAILURE() << "a Q above 1000.1 was accepted";
  } catch (const std::invalid_argument& e) {
    const std::string what = e.what();
    EXPECT_NE(what.find("L1"), std::string::npos) << what;
    EXPECT_NE(what.find("Q01"), std::string::npos) << what;
  }
}

TEST(CoilEstimatedQ, RefusesToroidsAndInputsOutsideTheBox) {
  coil_options toroid;
  toroid.kind = coil_kind::toroid;
  toroid.core = "T-200-2";
  EXPECT_THROW(design_with_estimated_q(testing::typical_inputs(), toroid), std::invalid_argument);
  design_inputs bad = testing::typical_inputs();
  bad.F = 70e6;
  EXPECT_THROW(design_with_estimated_q(bad, {}), std::invalid_argument);
}

}  // namespace
}  // namespace pinet
