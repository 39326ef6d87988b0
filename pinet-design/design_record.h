// Everything shown of one design: its figures, and the opt-in blocks that the
// command line asks for, each present only then.
#pragma once

#include "pinet/design.h"

namespace pinet::designer {

// What a run computes beyond the design and its extras: one member per
// opt-in block, holding that block's options; a block not asked for is
// neither computed nor written, so a plain map stays as fast and as small.
struct block_request {};

struct design_record {
  design_result result;
  design_extras extras;
};

// A design with its extras and the blocks asked for. Throws
// std::invalid_argument as design() does.
design_record make_record(const design_inputs& inputs, const block_request& request);

}  // namespace pinet::designer
