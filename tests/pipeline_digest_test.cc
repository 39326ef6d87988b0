// The calculation over a few thousand designs spread across the input box,
// bit for bit: speed work on the calculation must leave every figure as it
// was. The digest is expected to change only with a deliberate change of
// the formulas; then compare the bits with pinet_design_bits (built with the
// benchmarks) before and after, and record the new digest with the reason.
#include <gtest/gtest.h>

#include <cstdint>

#include "pipeline.h"
#include "support/design_bits.h"
#include "support/design_sample.h"

namespace pinet {
namespace {

TEST(CalculationDigest, EveryFieldOfThreeThousandDesigns) {
#ifndef __GLIBC__
  // log10, hypot and pow of other math libraries differ in the last bit.
  GTEST_SKIP() << "the digest was taken with glibc's math library";
#endif
  std::uint64_t total = testing::digest({});
  for (std::uint64_t i = 0; i < 3000; ++i) {
    design_state s = testing::sampled_design(i);
    run_calculation(s);
    total = testing::digest(testing::design_bits(s), total);
  }
  EXPECT_EQ(total, 0x524da2a0db5fb19bu) << std::hex << "digest " << total;
}

}  // namespace
}  // namespace pinet
