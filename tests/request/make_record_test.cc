#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "pinet/request.h"
#include "support/fixed_design.h"

namespace pinet {
namespace {

// Each block reads the ones before it: the ratings and the coils are of the
// network as built, and each wire carries the larger of its current at F
// and the ratings' worst.
TEST(MakeRecord, EachBlockReadsTheBlocksBeforeIt) {
  design_request request{testing::typical_inputs(), {}};
  request.blocks.parts = parts_request{};
  request.blocks.parts->choice.series = e_series::E6;
  request.blocks.ratings = 3;
  request.blocks.coils = coils_request{};
  const design_record record = make_record(request);
  ASSERT_TRUE(record.as_built && record.retune && record.ratings && record.coils);
  EXPECT_FALSE(record.coils->loop);

  const design_result& built = record.as_built->result;
  EXPECT_NE(built.elements.C1, record.result.elements.C1);
  const mismatch_ratings of_built = ratings(built, 3);
  EXPECT_EQ(record.ratings->source_10Rin.elements[element_index::C1].peak_V.value,
            of_built.source_10Rin.elements[element_index::C1].peak_V.value);
  const double worst_L1 =
      std::max({built.stresses[element_index::L1].current,
                of_built.source_Rin.elements[element_index::L1].current_A.value,
                of_built.source_10Rin.elements[element_index::L1].current_A.value});
  ASSERT_GT(worst_L1, built.stresses[element_index::L1].current);
  const coil_winding L1 = wind_coil({built.elements.L1, built.inputs.F, worst_L1}, {});
  EXPECT_EQ(record.coils->L1->wire_diameter, L1.wire_diameter);
  EXPECT_EQ(record.coils->L1->turns, L1.turns);
}

// The operating point gives the design's Rin and Pin, whatever the inputs
// hold; the amplifier's parts are of the network as built; a point whose
// Rin lies outside the box is refused, naming it.
TEST(MakeRecord, TheOperatingPointGivesRinAndPinBeforeTheDesign) {
  design_request request{testing::typical_inputs(), {}};
  request.blocks.amplifier = amplifier_request{{2500, 0.6, amplifier_class::C, {}, {}}, {}};
  request.blocks.parts = parts_request{};
  request.blocks.parts->choice.series = e_series::E6;
  const design_record record = make_record(request);
  EXPECT_EQ(record.result.inputs.Rin, 2500 / (2 * 0.6));
  EXPECT_EQ(record.result.inputs.Pin, 0.75 * 2500 * 0.6);
  ASSERT_TRUE(record.amplifier && record.as_built);
  EXPECT_EQ(record.amplifier->C1_variable, record.as_built->result.elements.C1);

  request.blocks.amplifier->point.Ip = 1e-9;
  try {
    make_record(request);
    ADD_FAILURE() << "a Rin of 1.25e12 ohm was designed for";
  } catch (const std::invalid_argument& e) {
    EXPECT_NE(std::string(e.what()).find("Rin"), std::string::npos) << e.what();
  }
}

TEST(MakeRecord, WithoutBlocksIsTheDesignAlone) {
  const design_record record = make_record({testing::typical_inputs(), {}});
  const design_with_extras alone = design_and_extras(testing::typical_inputs());
  EXPECT_EQ(record.result.elements.C1, alone.result.elements.C1);
  EXPECT_EQ(record.extras.peak_voltage[element_index::C1],
            alone.extras.peak_voltage[element_index::C1]);
  EXPECT_FALSE(record.as_built || record.retune || record.ratings || record.coils ||
               record.optimum);
}

// With estimated Qs the design itself is the one at its coils' Qs.
TEST(MakeRecord, EstimatedQsGiveTheDesignAtTheCoilsQs) {
  design_request request{testing::typical_inputs(), {}};
  request.blocks.coils = coils_request{{}, true};
  const design_record record = make_record(request);
  ASSERT_TRUE(record.coils && record.coils->loop);
  EXPECT_EQ(record.result.inputs.Q01, record.coils->loop->Q01_used);
  EXPECT_EQ(record.result.inputs.Q02, record.coils->loop->Q02_used);
}

}  // namespace
}  // namespace pinet
