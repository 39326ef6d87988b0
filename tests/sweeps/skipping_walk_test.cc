// The skipping walks against the full walk, side by side, on designs from the
// whole input box: every table the bands are decided on, every band, the
// maximum of the I response and the exact bands must agree bit for bit.
// The README's test command runs kDesigns; the test labelled long runs
// kLongDesigns (PINET_LONG_WALKS set).
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "design/extras.h"
#include "design/pipeline.h"
#include "pinet/extras.h"
#include "pinet/limits.h"
#include "support/design_bits.h"
#include "support/design_sample.h"
#include "sweeps/exact_bands.h"
#include "sweeps/skipping.h"
#include "sweeps/sweep_blocks.h"

namespace pinet {
namespace {

constexpr int kDesigns = 2000;
constexpr int kLongDesigns = 100000;

struct walked_design {
  design_result result;
  peak_walk I_walk;
  design_extras extras;
  std::vector<std::vector<double>> tables;
  // The extras without the calculation's walk: the I response maximum is
  // searched over the whole grid by load_voltage_peak itself.
  std::optional<band_edges> exact_I_alone;
  walk_counts counts;
};

walked_design walk_design(const design_inputs& in, sweep_walk walk, const lane_kernels& k) {
  walked_design w;
  const walk_plan plan{walk, &w.counts, &w.tables};
  w.result = run_calculation(in, k, &w.I_walk, plan);
  w.extras = extras_after_walk(w.result, w.I_walk, plan);
  w.exact_I_alone = exact_band_I(w.result, {}, plan);
  return w;
}

std::uint64_t bits_of(double x) {
  return std::bit_cast<std::uint64_t>(x);
}

std::vector<std::uint64_t> bits_of(const std::optional<band_edges>& b) {
  if (!b) return {};
  return {bits_of(b->low), bits_of(b->high)};
}

std::vector<std::uint64_t> bits_of(const std::vector<double>& table) {
  std::vector<std::uint64_t> bits;
  bits.reserve(table.size());
  for (const double x : table) bits.push_back(bits_of(x));
  return bits;
}

// Returns an empty string when the two walks agree, else what differs.
std::string compare_walks(const design_inputs& in, const lane_kernels& k, walk_counts* total) {
  const walked_design full = walk_design(in, sweep_walk::full, k);
  const walked_design skipping = walk_design(in, sweep_walk::skipping, k);
  if (total != nullptr) {
    total->computed += skipping.counts.computed;
    total->skipped += skipping.counts.skipped;
  }
  if (skipping.counts.computed + skipping.counts.skipped != full.counts.computed) {
    return "the points computed and skipped do not add up to the grids";
  }
  if (testing::design_bits(full.result) != testing::design_bits(skipping.result)) {
    return "a figure of the calculation";
  }
  if (full.tables.size() != skipping.tables.size()) return "the number of tables";
  for (std::size_t t = 0; t < full.tables.size(); ++t) {
    if (bits_of(full.tables[t]) != bits_of(skipping.tables[t])) {
      return "table " + std::to_string(t);
    }
  }
  if (full.I_walk.points != skipping.I_walk.points ||
      bits_of(full.I_walk.f) != bits_of(skipping.I_walk.f) ||
      bits_of(full.I_walk.value2) != bits_of(skipping.I_walk.value2)) {
    return "the walk of the I response maximum";
  }
  if (bits_of(full.extras.exact_U) != bits_of(skipping.extras.exact_U)) return "exact band U";
  if (bits_of(full.extras.exact_I) != bits_of(skipping.extras.exact_I)) return "exact band I";
  if (bits_of(full.extras.exact_S11) != bits_of(skipping.extras.exact_S11)) {
    return "exact band S11";
  }
  if (bits_of(full.exact_I_alone) != bits_of(skipping.exact_I_alone)) {
    return "exact band I without the calculation's walk";
  }
  return {};
}

// The corners of the box: every combination of the ends of each input that
// the limits accept.
std::vector<design_inputs> corner_designs() {
  std::vector<design_inputs> corners;
  for (int mask = 0; mask < 256; ++mask) {
    const auto end = [mask](int bit, double lo, double hi) { return (mask >> bit & 1) ? hi : lo; };
    design_inputs in;
    in.F = end(0, 100000, 60000000);
    const double ratio = end(1, 2.48, 100000);
    in.Rload = end(2, 0.1, 100000 / ratio);
    in.Rin = in.Rload * ratio;
    in.Qn1 = end(3, 4.9001, 35.1);
    in.Qn2 = end(4, 0.9501, qn2_max(in.Rin, in.Rload));
    in.Q01 = end(5, std::max(25.001, 1.1 * in.Qn1), 1000);
    in.Q02 = end(6, std::max(25.001, 1.1 * in.Qn2), 1000);
    in.Pin = end(7, 1, 25000);
    if (check_inputs(in).empty()) corners.push_back(in);
  }
  return corners;
}

TEST(SkippingWalk, AgreesWithTheFullWalkAtTheCornersOfTheBox) {
  const std::vector<design_inputs> corners = corner_designs();
  ASSERT_GT(corners.size(), 100u);
  // The skipping walk takes other ways at 2 lanes than at the widest width.
  for (const lane_width width : {widest_lane_width(), lane_width::two}) {
    for (const design_inputs& in : corners) {
      const std::string difference = compare_walks(in, kernels_for(width), nullptr);
      EXPECT_EQ(difference, "") << "lanes " << static_cast<int>(width) << " F " << in.F << " Rin "
                                << in.Rin << " Rload " << in.Rload << " Qn1 " << in.Qn1 << " Qn2 "
                                << in.Qn2;
    }
  }
}

// Designs sampled over the box (every eighth with Qn1 near its lowest, where
// the wider response sweep and the raised Qn1 are), at every vector width.
void expect_agreement_over_sample(int designs) {
  walk_counts total;
  int raised = 0;
  for (int i = 0; i < designs; ++i) {
    const design_inputs in = testing::sampled_design(static_cast<std::uint64_t>(i));
    const lane_width width = i % 3 == 0 ? lane_width::two : widest_lane_width();
    const std::string difference = compare_walks(in, kernels_for(width), &total);
    ASSERT_EQ(difference, "") << "design " << i;
    raised += run_calculation(in).synthesis.Qn1_raised ? 1 : 0;
  }
  EXPECT_GT(raised, 0) << "no design with a raised Qn1";
  std::printf("skipping walk: %ld points computed, %ld skipped (%.1f %% computed)\n",
              total.computed, total.skipped,
              100.0 * static_cast<double>(total.computed) /
                  static_cast<double>(total.computed + total.skipped));
}

TEST(SkippingWalk, AgreesWithTheFullWalkOnSampledDesigns) {
  const bool long_run = std::getenv("PINET_LONG_WALKS") != nullptr;
  expect_agreement_over_sample(long_run ? kLongDesigns : kDesigns);
}

}  // namespace
}  // namespace pinet
