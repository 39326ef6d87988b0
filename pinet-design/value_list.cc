#include "value_list.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

namespace pinet::designer {

namespace {

// Steps landing this close to STOP, relative, land on it.
constexpr double kStopTolerance = 1e-9;

std::string_view trimmed(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

std::optional<double> number(std::string_view text) {
  text = trimmed(text);
  // from_chars takes a minus sign but no plus sign.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty() || text.front() == '+') return std::nullopt;
  double value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value, std::chars_format::general);
  if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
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

value_list read_range(std::string_view text, std::size_t max_count) {
  const std::vector<std::string_view> parts = split(text, ':');
  if (parts.size() != 3) return failure(list_error::range_form, text);
  std::optional<double> bounds[3];
  for (int i = 0; i < 3; ++i) {
    bounds[i] = number(parts[i]);
    if (!bounds[i]) return failure(list_error::not_a_number, trimmed(parts[i]));
  }
  const double start = *bounds[0], stop = *bounds[1], step = *bounds[2];
  if (!(step > 0)) return failure(list_error::step_not_positive, text);
  if (stop < start) return failure(list_error::stop_below_start, text);

  const double tolerance = kStopTolerance * std::max(std::abs(stop), step);
  auto value_at = [&](double i) { return start + i * step; };
  auto lands_on_stop = [&](double value) { return std::abs(value - stop) <= tolerance; };
  double last = std::floor((stop - start) / step);
  if (lands_on_stop(value_at(last + 1))) last += 1;
  if (last + 1 > static_cast<double>(max_count)) return failure(list_error::too_many, text);

  value_list list;
  const auto count = static_cast<std::size_t>(last) + 1;
  list.values.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    const double value = value_at(static_cast<double>(i));
    if (lands_on_stop(value)) {
      list.values.push_back(stop);
      break;
    }
    list.values.push_back(value);
  }
  return list;
}

}  // namespace

value_list read_value_list(std::string_view text, std::size_t max_count) {
  if (text.find(':') != std::string_view::npos) {
    if (text.find(',') != std::string_view::npos) return failure(list_error::range_in_list, text);
    return read_range(text, max_count);
  }
  value_list list;
  for (const std::string_view part : split(text, ',')) {
    const std::optional<double> value = number(part);
    if (!value) return failure(list_error::not_a_number, trimmed(part));
    if (list.values.size() == max_count) return failure(list_error::too_many, text);
    list.values.push_back(*value);
  }
  return list;
}

}  // namespace pinet::designer
