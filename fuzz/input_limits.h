// The limits that every design of a completed input dialogue keeps.
#pragma once

#include <cmath>

#include "design_state.h"

namespace pinet::fuzzing {

inline bool within_input_limits(const design_state& s) {
  const double f_mhz = s.F / 1000000;
  const bool frequency = 0.1 <= f_mhz && f_mhz <= 60;
  const bool resistances = 0.1 <= s.Rin && s.Rin <= 100000 && 0.1 <= s.Rload && s.Rload <= 100000 &&
                           s.Rload <= 0.95 * s.Rin;
  const bool qn2_limit = s.Qn2max == std::sqrt(s.Rin / s.Rload - 1) - 0.01 && s.Qn2max >= 1.205;
  const bool loaded_qs =
      4.9 < s.Qn1 && s.Qn1 <= 35.1 && 0.95 < s.Qn2 && s.Qn2 < s.Qn2max && 1.1 * s.Qn2 <= 1000.1;
  const bool unloaded_qs = 25 < s.Q01 && s.Q01 <= 1000.1 && s.Q01 >= 1.1 * s.Qn1 && 25 < s.Q02 &&
                           s.Q02 <= 1000.1 && s.Q02 >= 1.1 * s.Qn2;
  const bool power = 1 <= s.Pin && s.Pin <= 25000;
  return frequency && resistances && qn2_limit && loaded_qs && unloaded_qs && power;
}

}  // namespace pinet::fuzzing
