// Fixed-point number fields of the screen and the report.
#pragma once

#include <string>

namespace pinet {

// value rounded to `decimals` places, right-justified in `width` characters;
// `width` asterisks when it does not fit. Not-a-number values are written as
// "NaN", infinite ones as "Infinity" or "-Infinity" (shortened to "Inf" in a
// narrow field).
std::string fixed_field(double value, int width, int decimals);

}  // namespace pinet
