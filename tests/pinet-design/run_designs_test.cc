#include "run_designs.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "pinet/limits.h"
#include "support/design_bits.h"

namespace pinet::designer {
namespace {

// 5 frequencies x 3 Qn1 x 3 Qn2: 45 designs, the last 15 outside the box
// (Qn2 7 is above Qn2max, 6.235).
design_plan small_map() {
  design_plan plan;
  plan.values[0] = {1.8, 3.6, 7.1, 14.2, 28.5};
  plan.values[1] = {2000};
  plan.values[2] = {50};
  plan.values[3] = {5, 12, 30};
  plan.values[4] = {1, 3, 7};
  plan.values[5] = {200};
  plan.values[6] = {200};
  plan.values[7] = {100};
  return plan;
}

// Two of every three designs inside the box.
std::vector<bool> every_other(std::size_t n) {
  std::vector<bool> selected(n);
  for (std::size_t i = 0; i < n; ++i) {
    selected[i] = i % 3 != 1 && check_inputs(design_at(small_map(), i)).empty();
  }
  return selected;
}

struct seen {
  std::size_t index;
  std::vector<std::uint64_t> bits;
};

std::vector<seen> run_with(unsigned threads, const std::vector<bool>& selected) {
  std::vector<seen> out;
  run_designs(
      small_map(), selected,
      [&](std::size_t index, const design_record& r) {
        out.push_back({index, testing::design_bits(r.result)});
        out.back().bits.push_back(std::bit_cast<std::uint64_t>(r.extras.KF3_U));
      },
      threads);
  return out;
}

// A pool of any size hands the sink the same designs, in the same order,
// with the same bits, as one thread; the window is smaller than the run.
TEST(RunDesigns, PoolKeepsInputOrderAndFigures) {
  const std::vector<bool> selected = every_other(45);
  const std::vector<seen> alone = run_with(1, selected);
  ASSERT_EQ(alone.size(), 20u);
  for (std::size_t k = 1; k < alone.size(); ++k) EXPECT_LT(alone[k - 1].index, alone[k].index);
  for (unsigned threads : {2u, 3u, 8u}) {
    const std::vector<seen> pooled = run_with(threads, selected);
    ASSERT_EQ(pooled.size(), alone.size()) << threads;
    for (std::size_t k = 0; k < alone.size(); ++k) {
      EXPECT_EQ(pooled[k].index, alone[k].index) << threads;
      EXPECT_EQ(pooled[k].bits, alone[k].bits) << threads;
    }
  }
}

// A design that cannot be made stops the run with its error, after the
// designs before it; the pool's threads end.
TEST(RunDesigns, AnErrorStopsTheRunInOrder) {
  std::vector<bool> selected(45, true);  // the combinations outside the box too
  for (unsigned threads : {1u, 4u}) {
    std::vector<std::size_t> indices;
    EXPECT_THROW(
        run_designs(
            small_map(), selected,
            [&](std::size_t index, const design_record&) { indices.push_back(index); }, threads),
        std::invalid_argument);
    ASSERT_EQ(indices.size(), 30u) << threads;
    for (std::size_t k = 0; k < indices.size(); ++k) EXPECT_EQ(indices[k], k) << threads;
  }
}

// An error of the sink stops the pool too.
TEST(RunDesigns, AnErrorOfTheSinkStopsThePool) {
  EXPECT_THROW(run_designs(
                   small_map(), every_other(45),
                   [](std::size_t index, const design_record&) {
                     if (index > 10) throw std::runtime_error("output failed");
                   },
                   4),
               std::runtime_error);
}

}  // namespace
}  // namespace pinet::designer
