// Every combination of the options' values, in a fixed order.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "pinet/inputs.h"

namespace pinet::designer {

// The eight options, in the order of the dialogue's questions.
inline constexpr int kOptionCount = 8;
inline constexpr quantity kOptionQuantities[kOptionCount] = {
    quantity::F,   quantity::Rin, quantity::Rload, quantity::Qn1,
    quantity::Qn2, quantity::Q01, quantity::Q02,   quantity::Pin};

// The designs asked for: the values of each option, in the dialogue's order
// (F in MHz as typed, the rest in their SI units).
struct design_plan {
  std::array<std::vector<double>, kOptionCount> values;
};

// The number of combinations, as a double so that no product overflows.
double combination_count(const design_plan& plan);

// Combination `index`: F varies fastest, then Rin, Rload, ... and Pin
// slowest. F becomes Hz as the dialogue makes it, MHz * 1000000.
design_inputs design_at(const design_plan& plan, std::size_t index);

}  // namespace pinet::designer
