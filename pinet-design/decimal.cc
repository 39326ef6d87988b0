#include "decimal.h"

#include <cctype>
#include <charconv>
#include <cstdlib>
#include <string>

#include "pinet/number_text.h"

namespace pinet::designer {

namespace {

// 10^18: the counts stay below it, so that a difference of two fits too.
constexpr std::int64_t kCountLimit = 1000000000000000000;
constexpr int kMostDigits = 18;
// Beyond this no exponent of a finite double lies, whatever its digits.
constexpr int kMostExponent = 400;

bool is_digit(char c) {
  return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

}  // namespace

std::optional<decimal> decimal_of(std::string_view text) {
  bool negative = false;
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  // The digits without the point, and how many of them follow it.
  std::string digits;
  int after_point = 0;
  bool point = false;
  std::size_t i = 0;
  for (; i < text.size(); ++i) {
    if (text[i] == '.' && !point) {
      point = true;
    } else if (is_digit(text[i])) {
      digits += text[i];
      after_point += point ? 1 : 0;
    } else {
      break;
    }
  }
  if (digits.empty()) return std::nullopt;
  int exponent = -after_point;
  if (i < text.size()) {
    if (text[i] != 'e' && text[i] != 'E') return std::nullopt;
    std::string_view power = text.substr(i + 1);
    if (!power.empty() && power.front() == '+') power.remove_prefix(1);
    int e = 0;
    const char* end = power.data() + power.size();
    const auto [stop, error] = std::from_chars(power.data(), end, e);
    if (error != std::errc() || stop != end || e > kMostExponent || e < -kMostExponent) {
      return std::nullopt;
    }
    exponent += e;
  }
  const std::size_t first = digits.find_first_not_of('0');
  if (first == std::string::npos) return decimal{};
  const std::size_t last = digits.find_last_not_of('0');
  exponent += static_cast<int>(digits.size() - 1 - last);
  const std::string_view significant = std::string_view(digits).substr(first, last + 1 - first);
  if (significant.size() > kMostDigits) return std::nullopt;
  std::int64_t value = 0;
  std::from_chars(significant.data(), significant.data() + significant.size(), value);
  return decimal{negative ? -value : value, exponent};
}

std::optional<std::int64_t> in_units_of(const decimal& d, int exponent) {
  std::int64_t units = d.digits;
  for (int k = d.exponent; k > exponent; --k) {
    if (units >= kCountLimit / 10 || units <= -kCountLimit / 10) return std::nullopt;
    units *= 10;
  }
  return units;
}

double decimal_value(std::int64_t units, int exponent) {
  const std::string text = std::to_string(units) + "e" + std::to_string(exponent);
  double value = 0;
  read_decimal(text, value);
  return value;
}

}  // namespace pinet::designer
