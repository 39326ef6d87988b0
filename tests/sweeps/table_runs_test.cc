// The band widths read a table held in part as runs (the skipping walks'
// tables) exactly as they read the same table held whole: random tables of
// stand-ins and values near the thresholds, with random stretches of equal
// entries taken out as runs. The entries of a run are NaN in the held table,
// so that a scan reading one would show.
#include "sweeps/table_runs.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <vector>

#include "support/seeded_draws.h"
#include "sweeps/response_bands.h"
#include "sweeps/s11_band.h"

namespace pinet {
namespace {

// Stretches of random lengths, each of one of the values; long ones cross
// the scans' whole chunks.
template <std::size_t N>
std::vector<double> random_table(testing::seeded_draws& draw, const std::array<double, N>& values) {
  std::vector<double> table;
  const int length = static_cast<int>(draw.uniform(1, 700));
  while (static_cast<int>(table.size()) < length) {
    const double value = draw.pick(values);
    const int n = draw.chance(0.7) ? static_cast<int>(draw.uniform(1, 6))
                                   : static_cast<int>(draw.uniform(1, 200));
    table.insert(table.end(), static_cast<std::size_t>(n), value);
  }
  table.resize(static_cast<std::size_t>(length));
  return table;
}

struct held_table {
  std::vector<double> held;
  std::vector<table_run> runs;
};

// Some stretches of equal entries, or parts of them, become runs, at times
// two runs side by side.
held_table take_runs(const std::vector<double>& table, testing::seeded_draws& draw) {
  held_table t{table, {}};
  const int K = static_cast<int>(table.size());
  for (int k = 0; k < K;) {
    int end = k + 1;
    while (end < K && table[end] == table[k]) ++end;
    if (draw.chance(0.6)) {
      const int first = draw.chance(0.5) ? k : static_cast<int>(draw.uniform(k, end));
      const int last = draw.chance(0.5) ? end : static_cast<int>(draw.uniform(first + 1, end + 1));
      const int middle =
          draw.chance(0.3) ? static_cast<int>(draw.uniform(first + 1, last + 1)) : last;
      for (const auto& [a, b] : {std::pair{first, middle}, std::pair{middle, last}}) {
        if (a >= b) continue;
        t.runs.push_back({a, b - a, table[k]});
        for (int j = a; j < b; ++j) t.held[j] = std::numeric_limits<double>::quiet_NaN();
      }
    }
    k = end;
  }
  return t;
}

TEST(TableRuns, ResponseBandPointsAsTheWholeTable) {
  // In band above 0, out of band, exactly 0, exactly 1 dB, and between.
  const std::array<double, 6> levels = {0.5, 2, 0, 1, 0.9, 1.5};
  testing::seeded_draws draw(11);
  int with_band = 0;
  for (int i = 0; i < 20000; ++i) {
    const std::vector<double> table = random_table(draw, levels);
    const held_table t = take_runs(table, draw);
    const int K = static_cast<int>(table.size());
    const band_points whole = response_band_points(table.data(), K);
    const band_points parts = response_band_points(t.held.data(), K, t.runs);
    ASSERT_EQ(parts.first, whole.first) << "table " << i;
    ASSERT_EQ(parts.last, whole.last) << "table " << i;
    with_band += whole.first >= 0 && whole.last > whole.first;
  }
  EXPECT_GT(with_band, 5000);
}

TEST(TableRuns, S11CrossingsAsTheWholeTable) {
  // Below and above (the stand-ins), exactly the level, and near it.
  const std::array<double, 5> magnitudes = {0, 1, 0.1, 0.05, 0.3};
  testing::seeded_draws draw(12);
  int with_band = 0;
  for (int i = 0; i < 20000; ++i) {
    const std::vector<double> table = random_table(draw, magnitudes);
    const held_table t = take_runs(table, draw);
    const int n = static_cast<int>(table.size());
    const s11_crossings whole = s11_crossings_of(table.data(), n);
    const s11_crossings parts = s11_crossings_of(t.held.data(), n, t.runs);
    ASSERT_EQ(parts.count, whole.count) << "table " << i;
    for (int c = 0; c < std::min(whole.count, kStoredCrossings); ++c) {
      ASSERT_EQ(parts.before[c], whole.before[c]) << "table " << i << " crossing " << c;
    }
    with_band += whole.count >= 2 && whole.count <= 5;
  }
  EXPECT_GT(with_band, 5000);
}

}  // namespace
}  // namespace pinet
