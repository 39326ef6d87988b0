// The sweep kernels two lanes at a time, with the instructions that every
// processor of the build has: SSE2 on x86-64, 128-bit vectors in WebAssembly.
#define PINET_LANES 2
#include "sweeps/lane_kernels.inc"
#include "sweeps/lane_targets.h"

namespace pinet::lane_targets {

constinit const lane_kernels two = kernels_of_this_width;

}  // namespace pinet::lane_targets
