// Two linear equations in two unknowns, by Gaussian elimination with partial
// pivoting: the Newton step of the L section.
#pragma once

#include <array>

namespace pinet {

// a*x = b.
struct linear_system2 {
  std::array<std::array<double, 2>, 2> a;  // a[row][column]
  std::array<double, 2> b;
};

// The solution x. The second row becomes the pivot row only when the
// magnitude of its first entry is strictly the larger. Nothing is checked: a
// zero pivot gives infinities or not-a-number values.
// The method's name: linur::asg1d.
std::array<double, 2> solve_linear(linear_system2 s);

}  // namespace pinet
