// The sweep kernels four lanes at a time, in AVX2 registers. CMakeLists.txt
// compiles this file alone with -mavx2.
#ifndef __AVX2__
#error "lane_kernels_4.cc must be compiled with -mavx2"
#endif

#define PINET_LANES 4
#include "sweeps/lane_kernels.inc"
#include "sweeps/lane_targets.h"

namespace pinet::lane_targets {

constinit const lane_kernels four = kernels_of_this_width;

}  // namespace pinet::lane_targets
