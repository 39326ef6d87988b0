#include "console/fixed_field.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace pinet {
namespace {

struct field_case {
  double value;
  int width;
  int decimals;
  const char* expected;
};

TEST(fixed_field, table) {
  const double inf = std::numeric_limits<double>::infinity();
  const field_case cases[] = {
      {7100000 * 0.000001, 10, 3, "     7.100"},  // F on the results screen
      {4.3389, 5, 2, " 4.34"},                    // the Qn2 bound in its prompt
      {316.2, 5, 2, "*****"},
      {99.994, 5, 2, "99.99"},
      {99.996, 5, 2, "*****"},  // rounding makes it 100.00
      {1e6, 10, 3, "**********"},
      {999999.999, 10, 3, "999999.999"},
      {-123456.0, 10, 3, "**********"},  // needs 11 characters
      {-12345.6, 10, 3, "-12345.600"},
      {0.25, 10, 3, "     0.250"},  // a zero before the point
      {-0.5, 10, 3, "    -0.500"},
      {24.4831, 12, 3, "      24.483"},
      {1.0005, 10, 3, "     1.000"},  // just below 1.0005 in binary
      {1e300, 12, 3, "************"},
      {std::nan(""), 10, 3, "       NaN"},
      {inf, 10, 3, "  Infinity"},
      {-inf, 10, 3, " -Infinity"},
      {-inf, 12, 3, "   -Infinity"},
  };
  for (const field_case& c : cases) {
    EXPECT_EQ(fixed_field(c.value, c.width, c.decimals), c.expected)
        << c.value << " in " << c.width << "." << c.decimals;
  }
}

}  // namespace
}  // namespace pinet
