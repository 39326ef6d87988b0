#include "synthesis/linear_solve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace pinet {
namespace {

// Matrices are written here row by row and stored by columns.
std::vector<double> by_columns(int n, std::initializer_list<double> rows) {
  std::vector<double> a(n * n);
  int i = 0;
  for (double v : rows) {
    a[(i / n) + (i % n) * n] = v;
    ++i;
  }
  return a;
}

TEST(SolveLinear, SolvesWithRowInterchangeAndStoresNegatedMultipliers) {
  std::vector<double> a = by_columns(3, {1, 2, 3, 4, 5, 6, 7, 8, 10});
  const std::vector<double> b = {6, 15, 25};  // x = (1, 1, 1)
  std::vector<double> x(3);
  std::vector<int> pivot(3, -7);
  solve_linear(a.data(), b.data(), x.data(), pivot.data(), 3);
  for (double v : x) EXPECT_NEAR(v, 1.0, 1e-12);
  EXPECT_EQ(pivot[0], 3);   // |7| is the largest in column 1
  EXPECT_EQ(pivot[1], 3);   // 2 - 8/7 beats 5 - 32/7 in column 2
  EXPECT_EQ(pivot[2], -7);  // the last entry is not written
  EXPECT_EQ(a[0], 7);       // pivot row moved to the top
  // The multipliers of step 1 moved with their rows at step 2.
  EXPECT_EQ(a[1], -(1 * (1.0 / 7)));
  EXPECT_EQ(a[2], -(4 * (1.0 / 7)));
  EXPECT_EQ(b[0], 6);  // separate storage: b only read
}

TEST(SolveLinear, LowerRowWinsATieOfMagnitudes) {
  std::vector<double> a = by_columns(3, {1, 1, 0, -4, 2, 1, 4, 0, 3});
  const std::vector<double> b = {2, -1, 7};
  std::vector<double> x(3);
  std::vector<int> pivot(3);
  solve_linear(a.data(), b.data(), x.data(), pivot.data(), 3);
  EXPECT_EQ(pivot[0], 2);
  EXPECT_NEAR(x[0], 1, 1e-12);
  EXPECT_NEAR(x[1], 1, 1e-12);
  EXPECT_NEAR(x[2], 1, 1e-12);
}

TEST(SolveLinear, ZeroColumnGivesNonFiniteSolutionWithoutInterchange) {
  std::vector<double> a = by_columns(2, {0, 1, 0, 2});
  const std::vector<double> b = {1, 1};
  std::vector<double> x(2);
  std::vector<int> pivot(2);
  solve_linear(a.data(), b.data(), x.data(), pivot.data(), 2);
  EXPECT_EQ(pivot[0], 1);
  EXPECT_FALSE(std::isfinite(x[0]) && std::isfinite(x[1]));
}

TEST(SolveLinear, SameStorageForRightHandSideAndSolution) {
  const std::vector<double> matrix = by_columns(2, {3, 1, 6, 5});
  std::vector<double> a1 = matrix, a2 = matrix;
  std::vector<double> shared = {5, 16};
  const std::vector<double> b = {5, 16};
  std::vector<double> x(2);
  std::vector<int> p1(2), p2(2);
  solve_linear(a1.data(), shared.data(), shared.data(), p1.data(), 2);
  solve_linear(a2.data(), b.data(), x.data(), p2.data(), 2);
  EXPECT_EQ(shared, x);
  EXPECT_NEAR(x[0], 1, 1e-12);
  EXPECT_NEAR(x[1], 2, 1e-12);
}

TEST(SolveLinear, OrderOneAndZero) {
  double a = 4, b = 2, x = 0;
  int pivot = -1;
  solve_linear(&a, &b, &x, &pivot, 1);
  EXPECT_EQ(x, 0.5);
  EXPECT_EQ(a, 4);
  EXPECT_EQ(pivot, -1);

  x = 9;
  solve_linear(&a, &b, &x, &pivot, 0);
  EXPECT_EQ(x, 9);
}

}  // namespace
}  // namespace pinet
