/// \file
/// The preferred number series of IEC 60063 (E6 to E192), and the choice of
/// a standard capacitor, or two in parallel, for a calculated value.
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace pinet {

/// A series of IEC 60063.
enum class e_series { E6, E12, E24, E48, E96, E192 };

/// The series' values in one decade, as published: 10 to 91 for E6 to E24
/// (two figures), 100 to 988 for E48 to E192 (three figures).
std::span<const int> standard_values(e_series series);

/// The series of a name ("E6" ... "E192"); none for anything else.
std::optional<e_series> series_named(std::string_view name);

/// The name of a series: "E6" ... "E192".
std::string_view series_name(e_series series);

/// How a capacitor is made up from a series.
enum class part_pick {
  nearest,  ///< the nearest value of the series, in ratio; on an exact tie the larger
  pair,     ///< one part, or two in parallel, each at least 10 % of the target
};

/// A capacitor made up of standard parts.
struct standard_capacitor {
  double value = 0;           ///< the sum of the parts, F
  std::vector<double> parts;  ///< each part, F, the larger first
};

/// The range of targets standard_capacitor_for() accepts, F.
inline constexpr double kSmallestCapacitorTarget = 1e-18;
inline constexpr double kLargestCapacitorTarget = 1e24;

/// The standard capacitor for a target capacitance (F, from
/// kSmallestCapacitorTarget to kLargestCapacitorTarget) from a series, picked
/// as `pick` says. Among pairs equally close to the target, the one whose
/// larger part is largest; a single part wins when it is at least as close as
/// any pair. Throws std::invalid_argument for any other target (0, negative,
/// NaN, infinite or beyond the range).
standard_capacitor standard_capacitor_for(double target, e_series series, part_pick pick);

}  // namespace pinet
