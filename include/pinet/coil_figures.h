/// \file
/// The coils block of the outputs: its figures as one table, read by every
/// front end that shows the block (pinet-design's JSON, CSV and tables).
#pragma once

#include <optional>
#include <span>
#include <string>

#include "pinet/coils.h"
#include "pinet/figures.h"

namespace pinet {

/// The fixed point of an estimated-Q design, as the block reports it.
struct coil_loop {
  double Q01_used = 0;  ///< the estimated Q of L1 the design used
  double Q02_used = 0;  ///< the estimated Q of L2 the design used
  int iterations = 0;   ///< designs computed to reach it
  /// The wire cycle, when one happened, and a Q held to the box's largest;
  /// empty otherwise.
  std::string note;
};

/// What the coils block shows of one design.
struct coils_block {
  std::optional<coil_winding> L1;  ///< the winding of L1; none where it cannot be wound
  std::optional<coil_winding> L2;  ///< the winding of L2; likewise
  std::optional<coil_loop> loop;   ///< with estimated unloaded Qs only
};

/// The block of two windings.
coils_block both_coils(coil_pair coils, std::optional<coil_loop> loop = std::nullopt);

/// The figures of each winding, keyed "L1.turns", ... "L2.warnings", in the
/// order of the outputs. A figure that does not apply to the winding's kind
/// (the former of a toroid, the flux density of an air coil) is nothing, as
/// is every figure of a coil that cannot be wound.
std::span<const block_figure<coils_block>> coil_figures();

/// The figures of the fixed point, "Q01_used", "Q02_used", "iterations" and
/// "note", shown only where the Qs were estimated.
std::span<const block_figure<coils_block>> coil_loop_figures();

}  // namespace pinet
