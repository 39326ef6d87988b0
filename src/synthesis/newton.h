// Newton's method with a central-difference Jacobian for the L section.
#pragma once

#include <array>

#include "synthesis/l_section_residual.h"

namespace pinet {

// What the iteration did; the calculation itself ignores it, tests and
// diagnostics read it.
struct newton_trace {
  int steps = 0;
  int evaluations = 0;   // of the residual
  double last_step = 0;  // largest component of the last step
};

inline constexpr int kMaxNewtonSteps = 1000;

// The root of l_section_residual. On entry x holds the starting estimate, on
// return the solution after the step whose largest component is no more than
// 0.001 ohm, or after kMaxNewtonSteps steps.
// The method's name: sub_newton::newton.
newton_trace newton_l_section(std::array<double, 2>& x, const l_section_params& p);

}  // namespace pinet
