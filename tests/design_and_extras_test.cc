#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "pinet/design.h"
#include "pinet/extras.h"
#include "support/design_bits.h"
#include "support/design_sample.h"

namespace pinet {
namespace {

std::vector<std::uint64_t> extras_bits(const design_extras& x) {
  std::vector<std::uint64_t> w;
  auto put = [&w](double a) { w.push_back(std::bit_cast<std::uint64_t>(a)); };
  for (const double v : x.peak_voltage) put(v);
  put(x.SWR);
  put(x.return_loss_dB);
  put(x.KF3_U);
  put(x.KF3_I);
  for (const std::optional<band_edges>& b : {x.exact_U, x.exact_I, x.exact_S11}) {
    w.push_back(b.has_value());
    if (b) {
      put(b->low);
      put(b->high);
    }
  }
  for (const warning k : x.warnings) w.push_back(static_cast<std::uint64_t>(k));
  return w;
}

// The one-call form continues the calculation's walk of the I response
// instead of walking it again; nothing of the figures may change.
TEST(DesignAndExtras, SameBitsAsDesignThenExtras) {
  int raised = 0;
  for (std::uint64_t i = 0; i < 400; ++i) {
    const design_inputs in = testing::sampled_design(i);
    SCOPED_TRACE("sampled design " + std::to_string(i));
    const design_result alone = design(in);
    const design_with_extras both = design_and_extras(in);
    EXPECT_EQ(testing::design_bits(both.result), testing::design_bits(alone));
    EXPECT_EQ(extras_bits(both.extras), extras_bits(extras(alone)));
    raised += alone.synthesis.Qn1_raised;
  }
  EXPECT_GT(raised, 0);  // the sample holds raised designs too
}

TEST(DesignAndExtras, RefusesWhatDesignRefuses) {
  design_inputs in = testing::sampled_design(0);
  in.Q01 = 0;
  EXPECT_THROW(design_and_extras(in), std::invalid_argument);
}

}  // namespace
}  // namespace pinet
