// The typical design of the tests through the public library.
#pragma once

#include "pinet/design.h"

namespace pinet::testing {

// F = 7 MHz, Rin = 2000, Rload = 50, Qn1 = 12, Qn2 = 3, Q01 = Q02 = 200,
// Pin = 100.
inline design_result typical_result() {
  return design({.F = 7000000,
                 .Rin = 2000,
                 .Rload = 50,
                 .Qn1 = 12,
                 .Qn2 = 3,
                 .Q01 = 200,
                 .Q02 = 200,
                 .Pin = 100});
}

}  // namespace pinet::testing
