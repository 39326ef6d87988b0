// A sweep's table as the skipping walks leave it: the points they computed
// hold their own values, and each stretch that a bound decided is one run of
// a single stand-in, whose entries the table need not hold. The band widths
// read a run at once instead of point by point.
#pragma once

#include <span>

namespace pinet {

// The points [start, start + n) of a table, each of the value `value`.
struct table_run {
  int start;
  int n;
  double value;
};

// A table's runs, in grid order and apart; every entry outside them is held.
using table_runs = std::span<const table_run>;

// Calls dense(first, end) for each stretch of held entries and run(r) for
// each run, in grid order, over the K entries of a table.
template <typename Dense, typename Run>
void for_each_piece(int K, table_runs runs, Dense dense, Run run) {
  int k = 0;
  for (const table_run& r : runs) {
    if (k < r.start) dense(k, r.start);
    run(r);
    k = r.start + r.n;
  }
  if (k < K) dense(k, K);
}

// The entries of the runs written into the table, for a comparison with a
// table every entry of which was computed.
inline void fill_runs(table_runs runs, double* table) {
  for (const table_run& r : runs) {
    for (int j = 0; j < r.n; ++j) table[r.start + j] = r.value;
  }
}

}  // namespace pinet
