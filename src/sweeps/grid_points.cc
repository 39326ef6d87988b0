#include "sweeps/grid_points.h"

#include <algorithm>
#include <cmath>

namespace pinet {

grid_points::grid_points(double first, double df, int count) : df_(df) {
  const bool df_whole = df == std::floor(df) && df > 0;
  const bool exact_range = std::abs(first) + std::abs(df) * count < 0x1p52;
  if (df_whole && exact_range && first == std::floor(first) && !std::signbit(first)) {
    runs_.push_back({0, first});  // every sum exact
    return;
  }
  if (!df_whole || !exact_range || !(first > 0)) {
    stored_.resize(static_cast<std::size_t>(std::max(count, 0)));
    double next = first;
    for (double& f : stored_) {
      f = next;
      next = next + df;
    }
    return;
  }
  double s = first;
  for (int i = 0; i < count;) {
    runs_.push_back({i, s});
    int e = 0;
    std::frexp(s, &e);
    const double limit = std::ldexp(1.0, e);  // s lies in [limit/2, limit)
    // The last step that stays below limit; s + m*df is exact there.
    double m = std::floor((limit - s) / df);
    while (m > 0 && s + m * df >= limit) m -= 1;
    while (s + (m + 1) * df < limit) m += 1;
    if (static_cast<double>(i) + m >= static_cast<double>(count) - 1) break;
    s = (s + m * df) + df;  // the rounded step into the next binade
    i += static_cast<int>(m) + 1;
  }
}

double grid_points::at(int i) const {
  if (!stored_.empty()) return stored_[static_cast<std::size_t>(i)];
  const auto r = std::upper_bound(runs_.begin(), runs_.end(), i,
                                  [](int index, const run& x) { return index < x.start; }) -
                 1;
  return r->first + static_cast<double>(i - r->start) * df_;
}

void grid_points::fill(int start, int n, double* f) const {
  if (!stored_.empty()) {
    std::copy_n(stored_.begin() + start, n, f);
    return;
  }
  auto r = std::upper_bound(runs_.begin(), runs_.end(), start,
                            [](int index, const run& x) { return index < x.start; }) -
           1;
  for (int j = 0; j < n; ++j) {
    const int i = start + j;
    if (r + 1 != runs_.end() && (r + 1)->start == i) ++r;
    f[j] = r->first + static_cast<double>(i - r->start) * df_;
  }
}

}  // namespace pinet
