// The frequencies of a grid, any point at once, the same bits as
// for_each_grid_block hands out walking the grid from its start.
#pragma once

#include <vector>

namespace pinet {

// for_each_grid_block makes point i + 1 as point i plus df. On a grid of
// whole hertz that is first + i*df exactly. Otherwise, with a whole df, each
// sum is still exact while it stays within one binade [2^e, 2^(e+1)) (both
// terms are multiples of its unit in the last place), and rounds only on
// the step that crosses into the next binade: so the points are runs of
// exact first + k*df, one run per binade, each started by one rounded sum.
// With a df that is not whole, every point is stored.
class grid_points {
 public:
  grid_points(double first, double df, int count);

  // The point i, 0 <= i < count.
  double at(int i) const;

  // Points start ... start + n - 1 into f.
  void fill(int start, int n, double* f) const;

 private:
  struct run {
    int start;     // index of its first point
    double first;  // that point
  };
  double df_;
  std::vector<run> runs_;
  std::vector<double> stored_;  // every point, when df is not whole
};

}  // namespace pinet
