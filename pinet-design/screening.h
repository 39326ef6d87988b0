// The check of every combination against the dialogue's box, before any
// design is made.
#pragma once

#include <cstddef>
#include <vector>

#include "design_plan.h"
#include "pinet/limits.h"

namespace pinet::designer {

struct offending_design {
  std::size_t index = 0;
  std::vector<limit_breach> breaches;  // in the dialogue's order
};

struct screening {
  std::vector<bool> selected;           // per combination: inside the box
  std::size_t offending = 0;            // how many are outside
  std::vector<offending_design> shown;  // the first of them, at most `shown_at_most`
};

screening screen_plan(const design_plan& plan, std::size_t shown_at_most);

}  // namespace pinet::designer
