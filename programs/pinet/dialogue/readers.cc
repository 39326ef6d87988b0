#include "dialogue/readers.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

namespace pinet::readers {

namespace {

constexpr std::size_t kRealFieldWidth = 10;

bool is_blank(char ch) {
  return ch == ' ' || ch == '\t';
}
bool is_digit(char ch) {
  return ch >= '0' && ch <= '9';
}

// The first item of a free-format list: leading blanks skipped, ended by a
// blank, a comma, a slash or the end. An empty item (the list starts with a
// comma or a slash) is returned empty, like a line of blanks.
std::string_view first_item(std::string_view text) {
  std::size_t begin = 0;
  while (begin < text.size() && is_blank(text[begin])) ++begin;
  std::size_t end = begin;
  while (end < text.size() && !is_blank(text[end]) && text[end] != ',' && text[end] != '/') ++end;
  return text.substr(begin, end - begin);
}

// Optional sign, digits with an optional decimal point (at least one digit),
// optional exponent: E or D in either case, optional sign, digits.
bool is_real_number(std::string_view item) {
  std::size_t i = 0;
  if (i < item.size() && (item[i] == '+' || item[i] == '-')) ++i;
  std::size_t digits = 0;
  while (i < item.size() && is_digit(item[i])) ++i, ++digits;
  if (i < item.size() && item[i] == '.') {
    ++i;
    while (i < item.size() && is_digit(item[i])) ++i, ++digits;
  }
  if (digits == 0) return false;
  if (i == item.size()) return true;
  if (item[i] != 'e' && item[i] != 'E' && item[i] != 'd' && item[i] != 'D') return false;
  ++i;
  if (i < item.size() && (item[i] == '+' || item[i] == '-')) ++i;
  std::size_t exponent_digits = 0;
  while (i < item.size() && is_digit(item[i])) ++i, ++exponent_digits;
  return exponent_digits > 0 && i == item.size();
}

}  // namespace

std::optional<double> parse_real(std::string_view typed) {
  std::string field(typed.substr(0, kRealFieldWidth));
  const std::size_t comma = field.find(',');
  if (comma != std::string::npos) field[comma] = '.';
  const std::string_view item = first_item(field);
  if (!is_real_number(item)) return std::nullopt;

  std::string text(item);
  for (char& ch : text) {
    if (ch == 'd' || ch == 'D') ch = 'E';
  }
  const double value = std::strtod(text.c_str(), nullptr);
  // A value too large for a double is not a number that can be typed.
  if (!std::isfinite(value)) return std::nullopt;
  return value;
}

integer_reading parse_integer(std::string_view typed) {
  if (typed.find_first_not_of(" \t") == std::string_view::npos) return {integer_reading::blank};
  const std::string_view item = first_item(typed);
  std::size_t i = 0;
  if (i < item.size() && (item[i] == '+' || item[i] == '-')) ++i;
  if (i == item.size()) return {integer_reading::failed};
  std::int64_t value = 0;
  for (; i < item.size(); ++i) {
    if (!is_digit(item[i])) return {integer_reading::failed};
    value = value * 10 + (item[i] - '0');
    if (value > std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1) {
      return {integer_reading::failed};
    }
  }
  if (item[0] == '-') value = -value;
  if (value < std::numeric_limits<std::int32_t>::min() ||
      value > std::numeric_limits<std::int32_t>::max()) {
    return {integer_reading::failed};
  }
  return {integer_reading::number, static_cast<std::int32_t>(value)};
}

double read_real(console& c) {
  for (;;) {
    if (const std::optional<double> value = parse_real(read_line(c))) return *value;
    message(c, kBadInput);
  }
}

std::int32_t read_integer(console& c) {
  for (;;) {
    const integer_reading reading = parse_integer(read_line(c));
    if (reading.what == integer_reading::number) return reading.value;
    if (reading.what == integer_reading::failed) message(c, kBadInput);
  }
}

}  // namespace pinet::readers
