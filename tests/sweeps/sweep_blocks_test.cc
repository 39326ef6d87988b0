#include "sweeps/sweep_blocks.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

#include "sweeps/levels.h"

namespace pinet {
namespace {

TEST(GridBlocks, EveryPointOnceByRepeatedAddition) {
  // Two full blocks and a partial one; a step of 0.1 makes repeated addition
  // differ from first + i*df in the last bits.
  const int count = 2 * kSweepBlock + 5;
  std::vector<double> seen;
  for_each_grid_block(1000.0, 0.1, count, [&](int start, const double* f, int n) {
    EXPECT_EQ(start, static_cast<int>(seen.size()));
    EXPECT_LE(n, kSweepBlock);
    seen.insert(seen.end(), f, f + n);
  });
  ASSERT_EQ(seen.size(), static_cast<std::size_t>(count));
  double f = 1000.0;
  for (double g : seen) {
    EXPECT_EQ(g, f);
    f = f + 0.1;
  }
}

// Every vector width gives each point of a block the same bits (input side
// and squared load voltage) as evaluating it alone, over designs across the input range and
// frequencies from far below to far above resonance (both branches of Smith's division).
TEST(GridBlocks, EveryWidthMatchesPointByPoint) {
  std::mt19937_64 random(7);
  auto between = [&random](double low, double high) {
    return std::exp(std::uniform_real_distribution<double>(std::log(low), std::log(high))(random));
  };
  int widths_checked = 0;
  for (lane_width w : {lane_width::two, lane_width::four, lane_width::eight}) {
    if (!lane_width_available(w)) continue;
    ++widths_checked;
    for (int design = 0; design < 200; ++design) {
      const element_values v{between(1e-12, 1e-6), between(1e-12, 1e-6), between(1e-8, 1e-3),
                             between(1e-8, 1e-3),  between(10, 1000),    between(10, 1000)};
      const double Rload = between(0.1, 100000);
      const int n = design % 3 == 0 ? 1 + design % kSweepBlock : kSweepBlock;
      std::vector<double> f(n);
      for (double& x : f) x = between(1e3, 1.1e8);
      side_block sides;
      input_sides_at_width(w, v, f.data(), n, Rload, sides);
      const double e2 = between(1e-3, 1e9);
      const double rs = between(0.1, 1e6);
      double m2[kSweepBlock];
      load_voltages_squared_at_width(w, sides, e2, rs, Rload, m2);
      for (int j = 0; j < n; ++j) {
        const input_side alone = build_input_side(elements_at_frequency(v, f[j]), Rload);
        const input_side block = sides.at(j);
        ASSERT_EQ(std::bit_cast<std::uint64_t>(m2[j]),
                  std::bit_cast<std::uint64_t>(load_voltage_squared(alone, e2, rs, Rload)))
            << "width " << static_cast<int>(w) << " design " << design << " point " << j;
        for (const auto& [b, a] :
             {std::pair{block.Za, alone.Za}, std::pair{block.Zb, alone.Zb},
              std::pair{block.Zc, alone.Zc}, std::pair{block.Zin, alone.Zin}}) {
          ASSERT_EQ(std::bit_cast<std::uint64_t>(b.re), std::bit_cast<std::uint64_t>(a.re))
              << "width " << static_cast<int>(w) << " design " << design << " point " << j;
          ASSERT_EQ(std::bit_cast<std::uint64_t>(b.im), std::bit_cast<std::uint64_t>(a.im))
              << "width " << static_cast<int>(w) << " design " << design << " point " << j;
        }
      }
    }
  }
  EXPECT_GE(widths_checked, 1);
}

// The sweeps use the widest width that the processor has.
TEST(GridBlocks, WidestWidthIsAvailable) {
  EXPECT_TRUE(lane_width_available(widest_lane_width()));
  EXPECT_TRUE(lane_width_available(lane_width::two));
}

}  // namespace
}  // namespace pinet
