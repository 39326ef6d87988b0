/// \file
/// A map of the design space of an optimisation: the objective and the
/// slack of every limit at each pair of a grid over the box of loaded Qs,
/// for a picture of where the limits bind and where the optimum lies.
#pragma once

#include <vector>

#include "pinet/optimise.h"

namespace pinet {

/// One pair of the grid.
struct design_space_cell {
  double Qn1 = 0;         ///< the loaded Q of the Pi section
  double Qn2 = 0;         ///< the loaded Q of the L section
  double value = 0;       ///< the objective on the worst band, as optimum::value
  bool feasible = false;  ///< whether every limit holds on every band
  /// The slack of each limit of design_space_limits() on its worst band, as
  /// constraint_report::slack (SI units, dB for KF): negative where broken.
  std::vector<double> slack;
};

/// The limits that apply to the problem, in the order of each cell's slack.
std::vector<constraint_kind> design_space_limits(const optimise_problem& problem);

/// Row `row` (0 to steps - 1) of a steps x steps grid over the problem's box:
/// Qn2 the row's, evenly from the box's lower to its upper end; Qn1 across
/// the row likewise. Each cell is judged as optimise() judges a pair. Throws
/// std::invalid_argument as optimise() does (optimise_refusal tells first),
/// and for steps below 2 or a row outside the grid.
std::vector<design_space_cell> design_space_row(const optimise_problem& problem, int steps,
                                                int row);

}  // namespace pinet
