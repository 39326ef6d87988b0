// Everything shown of one design: its figures, and the opt-in blocks that the
// command line asks for, each present only then.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "parts_request.h"
#include "pinet/coil_figures.h"
#include "pinet/coils.h"
#include "pinet/design.h"
#include "pinet/optimise.h"
#include "pinet/ratings.h"

namespace pinet::designer {

// The coils asked for: how to wind them, and whether the design takes its
// unloaded Qs from them (--q0 estimated).
struct coils_request {
  coil_options options;
  bool estimated_q = false;
};

// What a run computes beyond the design and its extras: one member per
// opt-in block, holding that block's options; a block not asked for is
// neither computed nor written, so a plain map stays as fast and as small.
struct block_request {
  // The optimum: not computed per design but once for the run
  // (optimise_run.h), and carried by each design of its tuning chart.
  bool optimum = false;
  parts_request parts;                 // as_built, retune, ratings
  std::optional<coils_request> coils;  // --coil
};

struct design_record {
  design_result result;
  design_extras extras;
  // The optimum whose chosen design this is, with the designs of all its bands.
  std::optional<pinet::optimum> optimum;
  std::optional<as_built_network> as_built;             // with a series or values given by hand
  std::optional<retuned_network> retune;                // with as_built, where a solution exists
  retune_failure retune_failed = retune_failure::none;  // why there is no retune
  std::optional<mismatch_ratings> ratings;              // with --mismatch

  std::optional<coils_block> coils;  // with --coil
  // Why a coil of the block is nothing, one line a coil, naming it.
  std::vector<std::string> coil_refusals;

  // The network the exports describe: the as-built one where there is one.
  const design_result& network() const { return as_built ? as_built->result : result; }
};

// A design with its extras and the blocks asked for. Throws
// std::invalid_argument as design() does, and with estimated Qs where the
// coils cannot be wound or their Qs leave the box; std::runtime_error where the
// estimated Qs do not settle.
design_record make_record(const design_inputs& inputs, const block_request& request);

}  // namespace pinet::designer
