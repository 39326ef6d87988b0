#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "pinet/exports.h"

namespace pinet {
namespace {

TEST(SweepRange, DefaultTakesTheSecondAndThirdHarmonics) {
  const sweep_range s = default_sweep(7000000);
  EXPECT_EQ(s.start, 700000);
  EXPECT_EQ(s.stop, 24500000);
  EXPECT_EQ(s.points, 3401);
  EXPECT_EQ(sweep_frequency(s, 0), s.start);
  EXPECT_EQ(sweep_frequency(s, s.points - 1), s.stop);
}

// Point 900 is F itself, whatever F; 3401 points from 0.1*F to 3.5*F by
// their count alone miss F for many F (0.1282 MHz among them). Every other
// point a thousandth of F from it, ascending.
TEST(SweepRange, DefaultHoldsFExactly) {
  const double frequencies[] = {100000, 128200, 129700, 1.85e6, 3.38e6, 7.007e6, 7.1e6, 60e6};
  bool start_and_steps_miss = false;
  for (const double F : frequencies) {
    SCOPED_TRACE(F);
    const sweep_range s = default_sweep(F);
    EXPECT_EQ(sweep_frequency(s, 900), F);
    EXPECT_EQ(sweep_frequency(s, 901), F + 0.001 * F);
    EXPECT_EQ(sweep_frequency(s, 0), F - 900 * (0.001 * F));
    for (int i = 1; i < s.points; ++i) {
      ASSERT_LT(sweep_frequency(s, i - 1), sweep_frequency(s, i)) << i;
    }
    const sweep_range by_count{0.1 * F, 3.5 * F, 3401};
    start_and_steps_miss = start_and_steps_miss || sweep_frequency(by_count, 900) != F;
  }
  EXPECT_TRUE(start_and_steps_miss) << "the table no longer shows why the anchor is needed";
}

TEST(SweepRange, ParsesInTheUnitGiven) {
  const sweep_range hz = parse_sweep("1e5:3e6:11");
  EXPECT_EQ(hz.start, 1e5);
  EXPECT_EQ(hz.stop, 3e6);
  EXPECT_EQ(hz.points, 11);
  // MHz as the dialogue converts them.
  const sweep_range mhz = parse_sweep("0.7:24.5:2", 1000000);
  EXPECT_EQ(mhz.start, 0.7 * 1000000);
  EXPECT_EQ(mhz.stop, 24.5 * 1000000);
}

TEST(SweepRange, RefusesWhatNoFileCanHold) {
  const char* bad[] = {
      "",           "1:2",     "1:2:3:4", "a:2:3",  "1:2:x",  "1:2:1",
      "1:2:100001", "1:2:2.5", "0:2:3",   "-1:2:3", "2:1:3",  "2:2:3",
      "1:inf:3",    "nan:2:3", " 1:2:3",  "1:2:3 ", "+1:2:3", "1:1.0000000000001:100000"};
  for (const char* text : bad) {
    EXPECT_THROW(parse_sweep(text), std::invalid_argument) << text;
  }
  try {
    parse_sweep("1:2:1");
  } catch (const std::invalid_argument& e) {
    EXPECT_EQ(std::string(e.what()),
              "sweep \"1:2:1\": POINTS must be a whole number from 2 to 100000");
  }
  // Finite in MHz, infinite in Hz.
  EXPECT_THROW(parse_sweep("1:1e303:3", 1000000), std::invalid_argument);
}

TEST(SweepRange, FrequenciesAscendToExactlyStop) {
  const sweep_range s{0.1 * 7.1e6, 3.5 * 7.1e6, 1001};
  EXPECT_EQ(sweep_frequency(s, 0), s.start);
  EXPECT_EQ(sweep_frequency(s, s.points - 1), s.stop);
  for (int i = 1; i < s.points; ++i) {
    ASSERT_LT(sweep_frequency(s, i - 1), sweep_frequency(s, i)) << i;
  }
  // The i-th point is start + i*step, not a sum that drifts.
  EXPECT_EQ(sweep_frequency(s, 500), s.start + 500 * ((s.stop - s.start) / 1000));
}

}  // namespace
}  // namespace pinet
