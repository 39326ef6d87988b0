// The calculation over a few thousand designs spread across the input box,
// bit for bit, at every vector width of the sweeps: speed work on the
// calculation must leave every figure as it was. The digest is expected to
// change only with a deliberate change of the formulas; then compare the bits
// with pinet_design_bits (built with the benchmarks) before and after, and
// record the new digest with the reason.
#include <gtest/gtest.h>

#include <cstdint>

#include "pinet/design.h"
#include "pipeline.h"
#include "support/design_bits.h"
#include "support/design_sample.h"

namespace pinet {
namespace {

std::uint64_t digest_at(const lane_kernels& k) {
  std::uint64_t total = testing::digest({});
  for (std::uint64_t i = 0; i < 3000; ++i) {
    total = testing::digest(testing::design_bits(run_calculation(testing::sampled_design(i), k)),
                            total);
  }
  return total;
}

TEST(CalculationDigest, EveryFieldOfThreeThousandDesignsAtEveryWidth) {
#ifndef __GLIBC__
  // log10, hypot and pow of other math libraries differ in the last bit.
  GTEST_SKIP() << "the digest was taken with glibc's math library";
#endif
  for (lane_width w : {lane_width::two, lane_width::four, lane_width::eight}) {
    if (!lane_width_available(w)) continue;
    SCOPED_TRACE(static_cast<int>(w));
    const std::uint64_t total = digest_at(kernels_for(w));
    EXPECT_EQ(total, 0x524da2a0db5fb19bu) << std::hex << "digest " << total;
  }
}

TEST(CalculationDigest, PublicEntryIsThePipeline) {
  for (std::uint64_t i = 0; i < 300; ++i) {
    const design_inputs in = testing::sampled_design(i);
    EXPECT_EQ(testing::design_bits(design(in)), testing::design_bits(run_calculation(in)));
    EXPECT_EQ(testing::design_bits(design_unchecked(in)), testing::design_bits(design(in)));
  }
}

}  // namespace
}  // namespace pinet
