#include "synthesis/linear_solve.h"

#include <cmath>
#include <utility>

namespace pinet {

std::array<double, 2> solve_linear(linear_system2 s) {
  auto& a = s.a;
  auto& b = s.b;
  // A first entry that is not a number never leads: only a magnitude above
  // 0 counts as one.
  const double lead = std::abs(a[0][0]) > 0.0 ? std::abs(a[0][0]) : 0.0;
  if (std::abs(a[1][0]) > lead) {
    std::swap(a[0], a[1]);
    std::swap(b[0], b[1]);
  }
  // Elimination, then back substitution. The sums are formed in the order of
  // the elimination of any order, from 0 for the back substitution: the same
  // bits, the sign of a zero included.
  const double negated_multiplier = -(a[1][0] * (1.0 / a[0][0]));
  const double pivot2 = a[1][1] + negated_multiplier * a[0][1];
  const double x1 = (b[1] + negated_multiplier * b[0]) / pivot2;
  const double sum = 0.0 + a[0][1] * x1;
  const double x0 = (b[0] - sum) / a[0][0];
  return {x0, x1};
}

}  // namespace pinet
