#include "value_list.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include "decimal.h"
#include "pinet/number_text.h"

namespace pinet::designer {

namespace {

std::string_view trimmed(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

std::optional<double> number(std::string_view text) {
  text = trimmed(text);
  // read_decimal takes a minus sign but no plus sign.
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) return std::nullopt;
  }
  if (text.empty()) return std::nullopt;
  double value = 0;
  if (!read_decimal(text, value) || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  for (;;) {
    const std::size_t at = text.find(separator);
    parts.push_back(text.substr(0, at));
    if (at == std::string_view::npos) return parts;
    text.remove_prefix(at + 1);
  }
}

value_list failure(list_error error, std::string_view bad = {}) {
  return {{}, error, std::string(bad)};
}

value_list too_many(std::string_view text, double asked) {
  value_list list = failure(list_error::too_many, text);
  list.asked = asked;
  return list;
}

// The finest place of the numbers that are not zero (a zero has no place).
int finest_place(const decimal (&d)[3]) {
  int place = std::numeric_limits<int>::max();
  for (const decimal& x : d) {
    if (x.digits != 0) place = std::min(place, x.exponent);
  }
  return place;
}

value_list read_range(std::string_view text, std::size_t max_count) {
  const std::vector<std::string_view> parts = split(text, ':');
  if (parts.size() != 3) return failure(list_error::range_form, text);
  double bounds[3];
  decimal decimals[3];
  for (int i = 0; i < 3; ++i) {
    const std::optional<double> value = number(parts[i]);
    const std::optional<decimal> exact = decimal_of(trimmed(parts[i]));
    if (!value) return failure(list_error::not_a_number, trimmed(parts[i]));
    if (!exact) return failure(list_error::range_too_fine, text);
    bounds[i] = *value;
    decimals[i] = *exact;
  }
  const double start = bounds[0], stop = bounds[1], step = bounds[2];
  if (!(step > 0)) return failure(list_error::step_not_positive, text);
  if (stop < start) return failure(list_error::stop_below_start, text);

  const int place = finest_place(decimals);
  std::optional<std::int64_t> units[3];
  for (int i = 0; i < 3; ++i) units[i] = in_units_of(decimals[i], place);
  if (!units[0] || !units[1] || !units[2]) {
    // Too many values is the likelier fault, and the plainer to say.
    const double asked = std::floor((stop - start) / step) + 1;
    if (asked > static_cast<double>(max_count)) return too_many(text, asked);
    return failure(list_error::range_too_fine, text);
  }
  const std::int64_t first = *units[0], every = *units[2];
  const std::int64_t count = (*units[1] - first) / every + 1;
  if (count > static_cast<std::int64_t>(max_count)) {
    return too_many(text, static_cast<double>(count));
  }
  value_list list;
  list.values.reserve(static_cast<std::size_t>(count));
  for (std::int64_t i = 0; i < count; ++i) {
    list.values.push_back(decimal_value(first + i * every, place));
  }
  return list;
}

}  // namespace

value_list read_value_list(std::string_view text, std::size_t max_count) {
  if (text.find(':') != std::string_view::npos) {
    if (text.find(',') != std::string_view::npos) return failure(list_error::range_in_list, text);
    return read_range(text, max_count);
  }
  const std::vector<std::string_view> parts = split(text, ',');
  value_list list;
  for (const std::string_view part : parts) {
    const std::optional<double> value = number(part);
    if (!value) return failure(list_error::not_a_number, trimmed(part));
    if (list.values.size() == max_count) return too_many(text, static_cast<double>(parts.size()));
    list.values.push_back(*value);
  }
  return list;
}

}  // namespace pinet::designer
