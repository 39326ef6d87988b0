// A number as its decimal text writes it, held exactly: a whole count of a
// power of ten, so that sums of such numbers carry no rounding.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace pinet::designer {

// digits × 10^exponent, digits without trailing zeros (0 for zero).
struct decimal {
  std::int64_t digits = 0;
  int exponent = 0;
};

// The decimal of a plain number: an optional sign, digits with an optional
// point, an optional exponent ("-1.25e3"). None for any other text, and for
// more than 18 significant digits.
std::optional<decimal> decimal_of(std::string_view text);

// d counted in units of 10^exponent, for an exponent at or below d's own;
// none when the count reaches 10^18.
std::optional<std::int64_t> in_units_of(const decimal& d, int exponent);

// units × 10^exponent as the double that strtod reads from its text.
double decimal_value(std::int64_t units, int exponent);

}  // namespace pinet::designer
