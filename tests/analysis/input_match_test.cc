#include "analysis/input_match.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace pinet {
namespace {

TEST(InputMatch, SwrAndReturnLoss) {
  struct Case {
    double S11, SWR, return_loss_dB;
  };
  const Case cases[] = {
      {0.1, 11.0 / 9, 20},
      {1.0 / 3, 2, 20 * std::log10(3.0)},
      {0.5, 3, 20 * std::log10(2.0)},
      {0, 1, std::numeric_limits<double>::infinity()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.S11);
    const input_match m = input_match_of(c.S11);
    EXPECT_DOUBLE_EQ(m.SWR, c.SWR);
    EXPECT_DOUBLE_EQ(m.return_loss_dB, c.return_loss_dB);
  }
}

}  // namespace
}  // namespace pinet
