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
  std::string note;     ///< the wire cycle, when one happened; empty otherwise
};

/// What the coils block shows of one design.
struct coils_block {
  coil_pair coils;                ///< the windings of L1 and L2
  std::optional<coil_loop> loop;  ///< with estimated unloaded Qs only
};

/// The figures of each winding, keyed "L1.turns", ... "L2.warnings", in the
/// order of the outputs. A figure that does not apply to the winding's kind
/// (the former of a toroid, the flux density of an air coil) is nothing.
std::span<const block_figure<coils_block>> coil_figures();

/// The figures of the fixed point, "Q01_used", "Q02_used", "iterations" and
/// "note", shown only where the Qs were estimated.
std::span<const block_figure<coils_block>> coil_loop_figures();

}  // namespace pinet
