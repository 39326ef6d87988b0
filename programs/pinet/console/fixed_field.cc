#include "console/fixed_field.h"

#include <charconv>
#include <cmath>

namespace pinet {

namespace {

std::string right_justified(const std::string& text, int width) {
  if (static_cast<int>(text.size()) > width) return std::string(width, '*');
  return std::string(width - text.size(), ' ') + text;
}

std::string special_text(double value, int width) {
  if (std::isnan(value)) return "NaN";
  const std::string sign = value < 0 ? "-" : "";
  if (static_cast<int>(sign.size()) + 8 <= width) return sign + "Infinity";
  return sign + "Inf";
}

}  // namespace

std::string fixed_field(double value, int width, int decimals) {
  if (!std::isfinite(value)) return right_justified(special_text(value, width), width);
  // Exact decimal rounding, the same on every platform.
  char buffer[400];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
  return right_justified(std::string(buffer, result.ptr), width);
}

}  // namespace pinet
