// The sweep kernels of each vector width, each built in a file of its own
// for the instructions of that width (lane_kernels_2.cc, _4.cc, _8.cc);
// sweep_blocks.cc chooses among them.
#pragma once

#include "sweeps/sweep_blocks.h"

namespace pinet::lane_targets {

// Every build: SSE2 on x86-64, 128-bit vectors elsewhere.
extern const lane_kernels two;

// Only in builds with PINET_WIDE_LANES (x86-64; see CMakeLists.txt), and to
// be run only on a processor that has the instructions.
extern const lane_kernels four;   // AVX2
extern const lane_kernels eight;  // AVX-512 F, DQ and VL

}  // namespace pinet::lane_targets
