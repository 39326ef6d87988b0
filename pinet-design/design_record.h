// Everything shown of one design: its figures, and the opt-in blocks that the
// command line asks for, each present only then.
#pragma once

#include <optional>

#include "parts_request.h"
#include "pinet/design.h"
#include "pinet/optimise.h"
#include "pinet/ratings.h"

namespace pinet::designer {

// What a run computes beyond the design and its extras: one member per
// opt-in block, holding that block's options; a block not asked for is
// neither computed nor written, so a plain map stays as fast and as small.
struct block_request {
  // The optimum: not computed per design but once for the run
  // (optimise_run.h), and carried by each design of its tuning chart.
  bool optimum = false;
  parts_request parts;  // as_built, retune, ratings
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

  // The network the exports describe: the as-built one where there is one.
  const design_result& network() const { return as_built ? as_built->result : result; }
};

// A design with its extras and the blocks asked for. Throws
// std::invalid_argument as design() does.
design_record make_record(const design_inputs& inputs, const block_request& request);

}  // namespace pinet::designer
