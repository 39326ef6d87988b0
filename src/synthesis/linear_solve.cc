#include "synthesis/linear_solve.h"

#include <cmath>
#include <utility>

namespace pinet {

void solve_linear(double* a, const double* b, double* x, int* pivot, const int& n) {
  if (n <= 0) return;
  // Element (r, q), both counted from 1, stored by columns.
  auto A = [a, n](int r, int q) -> double& { return a[(r - 1) + (q - 1) * n]; };

  for (int i = 1; i <= n - 1; ++i) {
    // The lowest row wins a tie: only a strictly larger magnitude replaces it.
    int p = i;
    double biggest = 0.0;
    for (int r = i; r <= n; ++r) {
      if (std::abs(A(r, i)) > biggest) {
        biggest = std::abs(A(r, i));
        p = r;
      }
    }
    pivot[i - 1] = p;
    if (p != i) {
      for (int q = 1; q <= n; ++q) std::swap(A(i, q), A(p, q));
    }
    const double reciprocal = 1.0 / A(i, i);
    for (int r = i + 1; r <= n; ++r) A(r, i) = -(A(r, i) * reciprocal);
    for (int q = i + 1; q <= n; ++q) {
      for (int r = i + 1; r <= n; ++r) A(r, q) = A(r, q) + A(r, i) * A(i, q);
    }
  }

  // b and x may be the same storage: copying one onto itself is harmless.
  for (int j = 0; j < n; ++j) x[j] = b[j];
  for (int j = 1; j <= n - 1; ++j) std::swap(x[j - 1], x[pivot[j - 1] - 1]);
  for (int k = 1; k <= n - 1; ++k) {
    for (int j = k + 1; j <= n; ++j) x[j - 1] = x[j - 1] + A(j, k) * x[k - 1];
  }
  x[n - 1] = x[n - 1] / A(n, n);
  for (int r = n - 1; r >= 1; --r) {
    double sum = 0.0;
    for (int q = r + 1; q <= n; ++q) sum = sum + A(r, q) * x[q - 1];
    x[r - 1] = (x[r - 1] - sum) / A(r, r);
  }
}

}  // namespace pinet
