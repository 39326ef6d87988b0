#include "pinet/standard_values.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <utility>
#include <vector>

namespace pinet {
namespace {

std::vector<int> listed(e_series s) {
  const std::span<const int> v = standard_values(s);
  return {v.begin(), v.end()};
}

// 10^(i/n) rounded to `figures` significant figures: the series' rule, which
// the published lists follow except at their listed departures.
std::vector<int> by_formula(int n, int figures) {
  std::vector<int> values;
  for (int i = 0; i < n; ++i) {
    values.push_back(static_cast<int>(std::lround(std::pow(10.0, figures - 1 + double(i) / n))));
  }
  return values;
}

// IEC 60063 as published.
TEST(StandardValues, SeriesAsPublished) {
  EXPECT_EQ(listed(e_series::E6), (std::vector<int>{10, 15, 22, 33, 47, 68}));
  EXPECT_EQ(listed(e_series::E12),
            (std::vector<int>{10, 12, 15, 18, 22, 27, 33, 39, 47, 56, 68, 82}));
  EXPECT_EQ(listed(e_series::E24),
            (std::vector<int>{10, 11, 12, 13, 15, 16, 18, 20, 22, 24, 27, 30,
                              33, 36, 39, 43, 47, 51, 56, 62, 68, 75, 82, 91}));
  // E24 departs from the formula at 27 ... 47 and 82.
  std::vector<int> e24 = by_formula(24, 2);
  for (auto& [formula, published] : std::vector<std::pair<int, int>>{
           {26, 27}, {29, 30}, {32, 33}, {35, 36}, {38, 39}, {42, 43}, {46, 47}, {83, 82}}) {
    *std::find(e24.begin(), e24.end(), formula) = published;
  }
  EXPECT_EQ(listed(e_series::E24), e24);
  // E48 and E96 follow the formula; E192 departs at 920 (919 by the formula).
  EXPECT_EQ(listed(e_series::E48), by_formula(48, 3));
  EXPECT_EQ(listed(e_series::E96), by_formula(96, 3));
  std::vector<int> e192 = by_formula(192, 3);
  *std::find(e192.begin(), e192.end(), 919) = 920;
  EXPECT_EQ(listed(e_series::E192), e192);
}

TEST(StandardValues, NamesRoundTrip) {
  for (const e_series s :
       {e_series::E6, e_series::E12, e_series::E24, e_series::E48, e_series::E96, e_series::E192}) {
    EXPECT_EQ(series_named(series_name(s)), s);
  }
  EXPECT_FALSE(series_named("E3"));
  EXPECT_FALSE(series_named("e12"));
}

struct pick_case {
  double target_pF;
  e_series series;
  part_pick pick;
  std::vector<double> parts_pF;
};

TEST(StandardValues, Picks) {
  const pick_case cases[] = {
      // The nearest in ratio, across a decade boundary.
      {92.5148, e_series::E12, part_pick::nearest, {100}},
      {92.5148, e_series::E24, part_pick::nearest, {91}},
      {9.6, e_series::E6, part_pick::nearest, {10}},
      {1.04, e_series::E24, part_pick::nearest, {1.0}},
      {1.05, e_series::E24, part_pick::nearest, {1.1}},
      {322.09, e_series::E12, part_pick::nearest, {330}},
      {1.0e5, e_series::E192, part_pick::nearest, {1.0e5}},
      // Just either side of the geometric mean of 10 and 12 (10.954...).
      {10.9544, e_series::E12, part_pick::nearest, {10}},
      {10.9546, e_series::E12, part_pick::nearest, {12}},
      // Pairs: 90 from E24 ties 15+75, 22+68, 39+51 and 43+47; the one whose
      // larger part is largest wins.
      {90, e_series::E24, part_pick::pair, {75, 15}},
      // A single part exactly on target wins over any pair.
      {100, e_series::E24, part_pick::pair, {100}},
      {92.5148, e_series::E24, part_pick::pair, {82, 11}},
      // Both parts at least 10 % of the target: 1000 from E6 is one part.
      {1000, e_series::E6, part_pick::pair, {1000}},
  };
  for (const pick_case& c : cases) {
    const standard_capacitor cap = standard_capacitor_for(c.target_pF * 1e-12, c.series, c.pick);
    std::vector<double> pF;
    double sum = 0;
    for (const double part : cap.parts) {
      pF.push_back(part * 1e12);
      sum += part;
    }
    ASSERT_EQ(pF.size(), c.parts_pF.size()) << c.target_pF;
    for (std::size_t i = 0; i < pF.size(); ++i)
      EXPECT_DOUBLE_EQ(pF[i], c.parts_pF[i]) << c.target_pF;
    EXPECT_EQ(cap.value, sum);
  }
}

// A pair is never further from the target than the nearest single part, and
// each part is at least a tenth of the target.
TEST(StandardValues, PairsNeverWorseThanOnePart) {
  for (double pF = 1.3; pF < 5000; pF *= 1.37) {
    const double t = pF * 1e-12;
    for (const e_series s : {e_series::E6, e_series::E24, e_series::E96}) {
      const standard_capacitor one = standard_capacitor_for(t, s, part_pick::nearest);
      const standard_capacitor two = standard_capacitor_for(t, s, part_pick::pair);
      const auto distance = [t](double v) { return v > t ? v / t : t / v; };
      EXPECT_LE(distance(two.value), distance(one.value)) << pF;
      for (const double part : two.parts) EXPECT_GE(part, 0.1 * t) << pF;
    }
  }
}

// Every double is either a target of the range, picked to the series' step,
// or refused; before, 0, NaN, inf and 1e297 F were undefined behaviour (a
// logarithm of inf or NaN converted to int) and 1e-310 F gave 0 F.
TEST(StandardValues, TargetsOutsideTheRangeAreRefused) {
  constexpr double inf = std::numeric_limits<double>::infinity();
  for (const double refused :
       {0.0, -0.0, -1e-12, std::numeric_limits<double>::quiet_NaN(), inf, -inf, 1e-310, 0.99e-18,
        1.01e24, 1e297, std::numeric_limits<double>::max()}) {
    for (const part_pick pick : {part_pick::nearest, part_pick::pair}) {
      EXPECT_THROW(standard_capacitor_for(refused, e_series::E24, pick), std::invalid_argument)
          << refused;
    }
  }
  // The ends of the range: a value within the widest step of E6 (68 to 100).
  for (const double target : {kSmallestCapacitorTarget, kLargestCapacitorTarget, 3.3e-18, 4.7e23}) {
    for (const part_pick pick : {part_pick::nearest, part_pick::pair}) {
      const standard_capacitor cap = standard_capacitor_for(target, e_series::E6, pick);
      EXPECT_TRUE(std::isfinite(cap.value)) << target;
      EXPECT_LE(std::max(cap.value / target, target / cap.value), 1.22) << target;
      for (const double part : cap.parts) EXPECT_GT(part, 0) << target;
    }
  }
}

}  // namespace
}  // namespace pinet
