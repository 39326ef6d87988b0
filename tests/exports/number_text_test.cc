#include "pinet/number_text.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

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

// The forms through printf, which the page's build uses, equal <charconv>'s
// for doubles of every kind: every power of two (where the gap below a double
// is half the one above), the values around the switch between fixed and
// scientific notation and around written-out whole numbers, random ones.
TEST(NumberText, ThePrintfFormsAreTheCharconvOnes) {
  std::vector<double> values{0.0,
                             -0.0,
                             std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity(),
                             std::numeric_limits<double>::denorm_min(),
                             std::numeric_limits<double>::max()};
  for (int e = -1074; e <= 1023; ++e) values.push_back(std::ldexp(1.0, e));
  for (int e = -20; e <= 25; ++e) {
    const double p = std::pow(10.0, e);
    for (double x : {p, std::nextafter(p, 0.0), std::nextafter(p, 1e300), 1.5 * p, 0.999 * p}) {
      values.push_back(x);
      values.push_back(-x);
    }
  }
  // Random bit patterns, and random numbers of the sizes the files hold.
  std::mt19937_64 bits(1);
  for (int i = 0; i < 40000; ++i) {
    const double x = std::bit_cast<double>(bits());
    if (std::isfinite(x)) values.push_back(x);
    values.push_back(std::pow(10.0, -15 + 27 * static_cast<double>(bits() >> 11) * 0x1.0p-53));
  }
  for (const double x : values) {
    ASSERT_EQ(shortest_text_by_printf(x), shortest_text(x)) << digits17_text(x);
    ASSERT_EQ(digits17_text_by_printf(x), digits17_text(x)) << digits17_text(x);
  }
}

TEST(NumberText, ReadingThroughStrtodAsFromChars) {
  const char* const texts[] = {"7",    "0.1", "-2.5e3", ".5",     "5.", "1e+5", "1E5",
                               "inf",  "nan", "1e999",  "1e-999", " 1", "1 ",   "+1",
                               "0x10", "1e",  "",       "1,5",    "e5", "--1",  "1e5e"};
  for (const char* text : texts) {
    double charconv = -1;
    double strtod = -1;
    const bool a = read_decimal(text, charconv);
    const bool b = read_decimal_by_strtod(text, strtod);
    EXPECT_EQ(b, a) << '"' << text << '"';
    if (a && b && !std::isnan(charconv)) {
      EXPECT_EQ(strtod, charconv) << text;
    }
  }
}

}  // namespace
}  // namespace pinet
