#include "exports/number_text.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <string>

namespace pinet {
namespace {

double read_back(const std::string& text) {
  double x = 0;
  const std::from_chars_result r = std::from_chars(text.data(), text.data() + text.size(), x);
  EXPECT_EQ(r.ptr, text.data() + text.size()) << text;
  return x;
}

TEST(NumberText, EveryFormReadsBackExactly) {
  const double values[] = {
      7000000, 0.1,     -0.5091772675514221,      9.251477892246253e-11, 1e15, 1e-300,
      -2.5e22, 1.0 / 3, std::nextafter(1.0, 2.0), 123456789012345.0};
  for (double x : values) {
    EXPECT_EQ(read_back(shortest_text(x)), x) << shortest_text(x);
    EXPECT_EQ(read_back(digits17_text(x)), x) << digits17_text(x);
  }
}

TEST(NumberText, WholeNumbersAreWrittenOut) {
  EXPECT_EQ(shortest_text(7000000), "7000000");
  EXPECT_EQ(shortest_text(-50), "-50");
  EXPECT_EQ(shortest_text(1e15), "1e+15");
  EXPECT_EQ(shortest_text(0.1), "0.1");
  EXPECT_EQ(digits17_text(0.1), "0.10000000000000001");
  EXPECT_EQ(digits17_text(2000), "2000");
}

}  // namespace
}  // namespace pinet
