#include <gtest/gtest.h>

#include <limits>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "exports/two_port.h"
#include "pinet/exports.h"
#include "support/fixed_design.h"
#include "support/text_lines.h"

namespace pinet {
namespace {

using pinet::testing::lines_of;

TEST(Touchstone, OneOptionLineThenEveryPointAtFullPrecision) {
  const design_result d = testing::fixed_design();
  const sweep_range sweep{1e6, 2e7, 7};
  const std::string text = touchstone(d, sweep, 75);
  ASSERT_EQ(text.back(), '\n');
  EXPECT_EQ(text.find('\r'), std::string::npos);

  std::vector<std::string> data;
  int options = 0;
  for (const std::string& line : lines_of(text)) {
    if (line.starts_with("!")) continue;
    if (line.starts_with("#")) {
      EXPECT_EQ(line, "# Hz S RI R 75");
      EXPECT_TRUE(data.empty()) << "the option line comes before the data";
      ++options;
      continue;
    }
    data.push_back(line);
  }
  EXPECT_EQ(options, 1);
  ASSERT_EQ(data.size(), 7u);
  for (int i = 0; i < 7; ++i) {
    std::istringstream row(data[i]);
    double f = 0, v[8];
    row >> f;
    for (double& x : v) row >> x;
    ASSERT_FALSE(row.fail()) << data[i];
    EXPECT_TRUE((row >> std::ws).eof()) << "nine numbers on a line: " << data[i];
    EXPECT_EQ(f, sweep_frequency(sweep, i));
    // Touchstone's order for two ports: S11, S21, S12, S22.
    const s_parameters s = two_port_at(d, f, 75);
    const double expected[8] = {s.S11.re, s.S11.im, s.S21.re, s.S21.im,
                                s.S12.re, s.S12.im, s.S22.re, s.S22.im};
    for (int k = 0; k < 8; ++k) EXPECT_EQ(v[k], expected[k]) << data[i];
  }
  // What a reader needs to renormalise to the design's own resistances.
  EXPECT_NE(text.find("! Rin = 2000 ohm, Rload = 50 ohm\n"), std::string::npos);
}

TEST(Touchstone, RefusesAReferenceThatIsNoResistance) {
  const design_result d = testing::fixed_design();
  for (double z0 : {0.0, -50.0, std::numeric_limits<double>::infinity(),
                    std::numeric_limits<double>::quiet_NaN()}) {
    EXPECT_THROW(touchstone(d, default_sweep(d.inputs.F), z0), std::invalid_argument) << z0;
  }
}

}  // namespace
}  // namespace pinet
