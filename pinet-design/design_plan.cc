#include "design_plan.h"

namespace pinet::designer {

double combination_count(const design_plan& plan) {
  double count = 1;
  for (const std::vector<double>& v : plan.values) count *= static_cast<double>(v.size());
  return count;
}

design_inputs design_at(const design_plan& plan, std::size_t index) {
  std::array<double, kOptionCount> chosen{};
  for (int i = 0; i < kOptionCount; ++i) {
    const std::vector<double>& v = plan.values[i];
    chosen[i] = v[index % v.size()];
    index /= v.size();
  }
  // The values are typed in each option's unit (F in MHz).
  return {.F = chosen[0] * describe(quantity::F).scale,
          .Rin = chosen[1],
          .Rload = chosen[2],
          .Qn1 = chosen[3],
          .Qn2 = chosen[4],
          .Q01 = chosen[5],
          .Q02 = chosen[6],
          .Pin = chosen[7]};
}

}  // namespace pinet::designer
