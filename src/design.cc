#include "pinet/design.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "pinet/limits.h"
#include "pipeline.h"

namespace pinet {

design_result design(const design_inputs& inputs) {
  const std::vector<limit_breach> breaches = check_inputs(inputs);
  if (!breaches.empty()) {
    std::string text = "inputs outside the accepted limits: " + breaches.front().message();
    if (breaches.size() > 1) text += " (and " + std::to_string(breaches.size() - 1) + " more)";
    throw std::invalid_argument(text);
  }
  return run_calculation(inputs);
}

design_result design_unchecked(const design_inputs& inputs) {
  return run_calculation(inputs);
}

}  // namespace pinet
