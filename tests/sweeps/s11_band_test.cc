#include "sweeps/s11_band.h"

#include <gtest/gtest.h>

#include <vector>

namespace pinet {
namespace {

// Grid frequencies 1000, 1500, 2000, ... for a table of |S11|; the width in
// Hz, 0 when there is no band.
double width_of(const std::vector<double>& s11) {
  std::vector<double> freq(s11.size());
  for (std::size_t i = 0; i < s11.size(); ++i) freq[i] = 1000 + 500.0 * static_cast<double>(i);
  return s11_band_width(freq.data(), s11.data(), static_cast<int>(s11.size()));
}

TEST(S11BandWidth, CrossingScan) {
  struct Case {
    const char* what;
    std::vector<double> s11;
    double width;
  };
  const Case cases[] = {
      {"J = 0: never below", {0.5, 0.4, 0.3}, 0},
      {"J = 0: always below", {0.05, 0.04}, 0},
      {"J = 1: rises once", {0.05, 0.08, 0.2, 0.3}, 1500},
      {"J = 1: falls once and stays", {0.3, 0.2, 0.05, 0.01}, 1500},
      {"J = 2: one dip", {0.3, 0.05, 0.06, 0.3}, (2000 - 1000)},
      {"J = 3: dip, then below to the end", {0.3, 0.05, 0.3, 0.05}, (2000 - 1500)},
      {"J = 4: the upper of two dips", {0.3, 0.05, 0.3, 0.3, 0.05, 0.3}, (3000 - 2500)},
      {"J = 5", {0.3, 0.05, 0.3, 0.05, 0.3, 0.05}, (3000 - 2500)},
      {"J = 6: no width", {0.3, 0.05, 0.3, 0.05, 0.3, 0.05, 0.3}, 0},
      {"exactly 0.1 lies on neither side", {0.3, 0.1, 0.05}, 0},
      {"exactly 0.1 inside a dip", {0.3, 0.1, 0.05, 0.1, 0.3}, 0},
  };
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(width_of(c.s11), c.width) << c.what;
  }
}

}  // namespace
}  // namespace pinet
