// The typical design of the tests; its screen and report are kept as fixtures.
#pragma once

#include "pinet/design.h"
#include "pinet/inputs.h"

namespace pinet::testing {

// F = 7 MHz, Rin = 2000, Rload = 50, Qn1 = 12, Qn2 = 3, Q01 = Q02 = 200,
// Pin = 100.
inline design_inputs typical_inputs() {
  return {.F = 7000000,
          .Rin = 2000,
          .Rload = 50,
          .Qn1 = 12,
          .Qn2 = 3,
          .Q01 = 200,
          .Q02 = 200,
          .Pin = 100};
}

inline design_result fixed_design() {
  return design(typical_inputs());
}

}  // namespace pinet::testing
