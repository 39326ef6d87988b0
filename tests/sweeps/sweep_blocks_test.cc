#include "sweeps/sweep_blocks.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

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

// A block gives each point the same bits as evaluating it alone.
TEST(GridBlocks, BlockEvaluationMatchesPointByPoint) {
  const element_values v{92.5e-12, 400e-12, 8.1e-6, 1.1e-6, 200, 200};
  const double Rload = 50;
  for (int n : {kSweepBlock, 5}) {
    std::vector<double> f(n);
    for (int j = 0; j < n; ++j) f[j] = 1e6 + 4.5e5 * j;
    std::vector<input_side> sides(n);
    input_sides(v, f.data(), n, Rload, sides.data());
    for (int j = 0; j < n; ++j) {
      const input_side alone = build_input_side(elements_at_frequency(v, f[j]), Rload);
      for (const auto& [block, single] :
           {std::pair{sides[j].Za, alone.Za}, std::pair{sides[j].Zb, alone.Zb},
            std::pair{sides[j].Zc, alone.Zc}, std::pair{sides[j].Zin, alone.Zin}}) {
        EXPECT_EQ(block.re, single.re);
        EXPECT_EQ(block.im, single.im);
      }
    }
  }
}

}  // namespace
}  // namespace pinet
