#include "screening.h"

namespace pinet::designer {

screening screen_plan(const design_plan& plan, std::size_t shown_at_most) {
  const auto count = static_cast<std::size_t>(combination_count(plan));
  screening s;
  s.selected.assign(count, true);
  for (std::size_t index = 0; index < count; ++index) {
    std::vector<limit_breach> breaches = check_inputs(design_at(plan, index));
    if (breaches.empty()) continue;
    s.selected[index] = false;
    ++s.offending;
    if (s.shown.size() < shown_at_most) s.shown.push_back({index, std::move(breaches)});
  }
  return s;
}

}  // namespace pinet::designer
