#include "synthesis/linear_solve.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <utility>

namespace pinet {
namespace {

// The elimination written out for the order of the rows given: what the
// solve must give bit for bit once it has chosen that order.
std::array<double, 2> eliminated(const linear_system2& s) {
  const auto& a = s.a;
  const double m = -(a[1][0] * (1.0 / a[0][0]));
  const double x1 = (s.b[1] + m * s.b[0]) / (a[1][1] + m * a[0][1]);
  return {(s.b[0] - (0.0 + a[0][1] * x1)) / a[0][0], x1};
}

linear_system2 rows_exchanged(linear_system2 s) {
  std::swap(s.a[0], s.a[1]);
  std::swap(s.b[0], s.b[1]);
  return s;
}

void expect_same_bits(const std::array<double, 2>& x, const std::array<double, 2>& y) {
  EXPECT_EQ(std::bit_cast<std::uint64_t>(x[0]), std::bit_cast<std::uint64_t>(y[0]));
  EXPECT_EQ(std::bit_cast<std::uint64_t>(x[1]), std::bit_cast<std::uint64_t>(y[1]));
}

TEST(SolveLinear, PivotRowChosenByTheFirstColumn) {
  struct Case {
    linear_system2 s;
    bool exchanged;
  };
  const Case cases[] = {
      {{{{{3, 6}, {1, 5}}}, {15, 11}}, false},  // x = (1, 2)
      {{{{{1, 5}, {3, 6}}}, {11, 15}}, true},   // the larger magnitude leads
      {{{{{-4, 2}, {4, 1}}}, {0, 6}}, false},   // a tie keeps the order
      {{{{{0, 1}, {0, 2}}}, {1, 1}}, false},    // no pivot at all
      {{{{{NAN, 1}, {2, 3}}}, {1, 1}}, true},   // not a number never leads
  };
  for (const Case& c : cases) {
    const std::array<double, 2> x = solve_linear(c.s);
    expect_same_bits(x, eliminated(c.exchanged ? rows_exchanged(c.s) : c.s));
  }
  const std::array<double, 2> x = solve_linear(cases[1].s);
  EXPECT_NEAR(x[0], 1, 1e-12);
  EXPECT_NEAR(x[1], 2, 1e-12);
  EXPECT_FALSE(std::isfinite(solve_linear(cases[3].s)[0]));
}

TEST(SolveLinear, SignOfAZeroSolution) {
  // x1 = -0, and x0 = (-0 - (0 + 1*(-0)))/1 = -0: the back substitution's
  // sum from 0 keeps the sign (-0 - (-0) would be +0).
  const std::array<double, 2> x = solve_linear({{{{1, 1}, {-0.0, 1}}}, {-0.0, -0.0}});
  EXPECT_TRUE(std::signbit(x[1]));
  EXPECT_TRUE(std::signbit(x[0]));
}

}  // namespace
}  // namespace pinet
