#include "exports/number_text.h"

#include <charconv>
#include <cmath>

namespace pinet {

std::string shortest_text(double x) {
  char buffer[32];
  // Whole numbers of ordinary size read better in full: "7000000", not
  // "7e+06".
  const bool whole = std::abs(x) < 1e15 && x == std::trunc(x);
  const std::to_chars_result r =
      whole ? std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::fixed)
            : std::to_chars(buffer, buffer + sizeof buffer, x);
  return std::string(buffer, r.ptr);
}

std::string digits17_text(double x) {
  char buffer[40];
  const std::to_chars_result r =
      std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::general, 17);
  return std::string(buffer, r.ptr);
}

}  // namespace pinet
