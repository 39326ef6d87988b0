#include "pinet/design.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "design/extras.h"
#include "design/pipeline.h"
#include "pinet/limits.h"

namespace pinet {

namespace {

void check(const design_inputs& inputs) {
  const std::vector<limit_breach> breaches = check_inputs(inputs);
  if (!breaches.empty()) {
    std::string text = "inputs outside the accepted limits: " + breaches.front().message();
    if (breaches.size() > 1) text += " (and " + std::to_string(breaches.size() - 1) + " more)";
    throw std::invalid_argument(text);
  }
}

}  // namespace

design_result design(const design_inputs& inputs) {
  check(inputs);
  return run_calculation(inputs);
}

design_result design_unchecked(const design_inputs& inputs) {
  return run_calculation(inputs);
}

design_with_extras design_and_extras(const design_inputs& inputs) {
  check(inputs);
  peak_walk I_walk;
  design_with_extras out;
  out.result = run_calculation(inputs, widest_kernels(), &I_walk);
  out.extras = extras_after_walk(out.result, I_walk);
  return out;
}

}  // namespace pinet
