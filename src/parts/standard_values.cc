#include "pinet/choice_codes.h"
#include "pinet/standard_values.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace pinet {

namespace {

// IEC 60063:2015, Table 1. E24 (and so E6 and E12, its subsets) departs from
// the rounded 10^(i/24) at 27, 30, 33, 36, 39, 43, 47 and 82.
constexpr std::array<int, 6> kE6 = {10, 15, 22, 33, 47, 68};
constexpr std::array<int, 12> kE12 = {10, 12, 15, 18, 22, 27, 33, 39, 47, 56, 68, 82};
constexpr std::array<int, 24> kE24 = {10, 11, 12, 13, 15, 16, 18, 20, 22, 24, 27, 30,
                                      33, 36, 39, 43, 47, 51, 56, 62, 68, 75, 82, 91};

// IEC 60063:2015, Table 2. E192 departs from the rounded 10^(i/192) at 920
// (the formula gives 919); E96 and E48 take every second and every fourth of
// its values, and meet none of its departures.
constexpr std::array<int, 192> kE192 = {
    100, 101, 102, 104, 105, 106, 107, 109, 110, 111, 113, 114, 115, 117, 118, 120, 121, 123,
    124, 126, 127, 129, 130, 132, 133, 135, 137, 138, 140, 142, 143, 145, 147, 149, 150, 152,
    154, 156, 158, 160, 162, 164, 165, 167, 169, 172, 174, 176, 178, 180, 182, 184, 187, 189,
    191, 193, 196, 198, 200, 203, 205, 208, 210, 213, 215, 218, 221, 223, 226, 229, 232, 234,
    237, 240, 243, 246, 249, 252, 255, 258, 261, 264, 267, 271, 274, 277, 280, 284, 287, 291,
    294, 298, 301, 305, 309, 312, 316, 320, 324, 328, 332, 336, 340, 344, 348, 352, 357, 361,
    365, 370, 374, 379, 383, 388, 392, 397, 402, 407, 412, 417, 422, 427, 432, 437, 442, 448,
    453, 459, 464, 470, 475, 481, 487, 493, 499, 505, 511, 517, 523, 530, 536, 542, 549, 556,
    562, 569, 576, 583, 590, 597, 604, 612, 619, 626, 634, 642, 649, 657, 665, 673, 681, 690,
    698, 706, 715, 723, 732, 741, 750, 759, 768, 777, 787, 796, 806, 816, 825, 835, 845, 856,
    866, 876, 887, 898, 909, 920, 931, 942, 953, 965, 976, 988};

template <std::size_t step>
constexpr std::array<int, 192 / step> every(const std::array<int, 192>& all) {
  std::array<int, 192 / step> some{};
  for (std::size_t i = 0; i < some.size(); ++i) some[i] = all[i * step];
  return some;
}

constexpr std::array<int, 96> kE96 = every<2>(kE192);
constexpr std::array<int, 48> kE48 = every<4>(kE192);

// Decades searched on either side of the target's: a part from 10 % of it
// (pairs) to ten times it covers every candidate.
constexpr int kDecadesAround = 2;

// The candidates around a target, as whole multiples of one unit (the
// smallest decade's step), so that sums of parts are exact: 22 + 68 and
// 39 + 51 are the same 90 pF, as they must be for the tie between them.
struct candidate_values {
  std::vector<long long> units;  // ascending
  int exponent = 0;              // a unit is 10^exponent pF
};

// Every value of the series within the decades around the target.
candidate_values candidates(double target, e_series series) {
  const std::span<const int> digits = standard_values(series);
  const int figures = digits.front() >= 100 ? 3 : 2;
  const int decade = static_cast<int>(std::floor(std::log10(target * 1e12)));
  candidate_values c;
  c.exponent = decade - kDecadesAround - (figures - 1);
  long long scale = 1;
  for (int d = decade - kDecadesAround; d <= decade + kDecadesAround; ++d) {
    for (const int v : digits) c.units.push_back(v * scale);
    scale *= 10;
  }
  return c;
}

// A count of units in F, by one division by an exact power of ten: 82 pF is
// the double nearest 82e-12, as the same value typed by hand would be.
double in_farads(long long units, int exponent) {
  double power = 1;  // 10^|12 - exponent|, exact while below 1e22
  for (int k = std::min(exponent, 12); k < std::max(exponent, 12); ++k) power *= 10;
  const double value = static_cast<double>(units);
  return exponent <= 12 ? value / power : value * power;
}

// How far a value lies from the target, in ratio: 1 when equal.
double ratio_distance(double value, double target) {
  return value > target ? value / target : target / value;
}

struct pick_in_units {
  long long larger = 0, smaller = 0;  // smaller 0: a single part
  double distance = 0;
};

pick_in_units nearest(double target, const candidate_values& c) {
  pick_in_units best{c.units.front(), 0,
                     ratio_distance(in_farads(c.units.front(), c.exponent), target)};
  for (const long long v : c.units) {
    const double d = ratio_distance(in_farads(v, c.exponent), target);
    if (d < best.distance || (d == best.distance && v > best.larger)) best = {v, 0, d};
  }
  return best;
}

pick_in_units nearest_or_pair(double target, const candidate_values& c) {
  pick_in_units best = nearest(target, c);
  const std::vector<long long>& u = c.units;
  const double smallest_part = 0.1 * target;
  for (std::size_t i = 0; i < u.size(); ++i) {
    const double larger = in_farads(u[i], c.exponent);
    if (larger < smallest_part) continue;
    if (larger >= target) break;  // any pair from here on lies further above
    // The smaller part (at most the larger) nearest the rest of the target,
    // from either side of it.
    const long long rest =
        static_cast<long long>(std::llround((target - larger) / in_farads(1, c.exponent)));
    const std::size_t above = static_cast<std::size_t>(
        std::lower_bound(u.begin(), u.begin() + static_cast<std::ptrdiff_t>(i + 1), rest) -
        u.begin());
    for (std::size_t j = above > 0 ? above - 1 : 0; j <= std::min(above, i); ++j) {
      if (in_farads(u[j], c.exponent) < smallest_part) continue;
      const double d = ratio_distance(in_farads(u[i] + u[j], c.exponent), target);
      // Ties go to the larger part, which grows along this walk; never from
      // a single part to a pair.
      const bool tie = d == best.distance && best.smaller != 0 && u[i] > best.larger;
      if (d < best.distance || tie) best = {u[i], u[j], d};
    }
  }
  return best;
}

}  // namespace

std::span<const int> standard_values(e_series series) {
  switch (series) {
    case e_series::E6:
      return kE6;
    case e_series::E12:
      return kE12;
    case e_series::E24:
      return kE24;
    case e_series::E48:
      return kE48;
    case e_series::E96:
      return kE96;
    case e_series::E192:
      return kE192;
  }
  return kE24;
}

std::optional<e_series> series_named(std::string_view name) {
  return value_of_code<e_series>(name);
}

std::string_view series_name(e_series series) {
  return code_of(series);
}

standard_capacitor standard_capacitor_for(double target, e_series series, part_pick pick) {
  // Within this range every candidate is a whole count of units times an
  // exact power of ten; beyond it the decade's logarithm overflows or the
  // parts round to 0.
  if (!(target >= kSmallestCapacitorTarget && target <= kLargestCapacitorTarget)) {
    throw std::invalid_argument("a standard capacitor needs a target from 1e-18 to 1e24 F");
  }
  const candidate_values c = candidates(target, series);
  const pick_in_units p =
      pick == part_pick::nearest ? nearest(target, c) : nearest_or_pair(target, c);
  standard_capacitor cap;
  cap.value = in_farads(p.larger + p.smaller, c.exponent);
  cap.parts.push_back(in_farads(p.larger, c.exponent));
  if (p.smaller != 0) cap.parts.push_back(in_farads(p.smaller, c.exponent));
  return cap;
}

}  // namespace pinet
