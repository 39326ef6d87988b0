// The box of loaded Qs that the limits table accepts, as closed intervals:
// the table's open bounds (Qn1 > 4.9, Qn2 > 0.95, Qn2 < Qn2max) become the
// nearest numbers inside them, and each end is moved inwards by the least
// step until the table's own comparisons accept it.
#include <cmath>
#include <limits>

#include "pinet/optimise.h"

namespace pinet {

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

}  // namespace

q_range qn1_box(const design_inputs& inputs) {
  q_range r{std::nextafter(4.9, kInf), std::fmin(35.1, inputs.Q01 / 1.1)};
  // Q01 >= 1.1*Qn1, compared as the table compares it.
  while (r.high > r.low && !(inputs.Q01 >= 1.1 * r.high)) r.high = std::nextafter(r.high, 0.0);
  return r;
}

q_range qn2_box(const design_inputs& inputs) {
  const double Qn2max = qn2_max(inputs.Rin, inputs.Rload);
  q_range r{std::nextafter(0.95, kInf), std::fmin(Qn2max, std::fmin(1000.1, inputs.Q02) / 1.1)};
  while (r.high > r.low &&
         !(r.high < Qn2max && 1.1 * r.high <= 1000.1 && inputs.Q02 >= 1.1 * r.high)) {
    r.high = std::nextafter(r.high, 0.0);
  }
  return r;
}

}  // namespace pinet
