// Reading one typed number: every real number of the dialogue (read_real) and
// the menu number (read_integer).
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "console/console.h"

namespace pinet::readers {

// The message after a line that is not a number.
inline constexpr std::string_view kBadInput = " Введен неверный символ, введите повторно...";

// The number of one typed line as read_real reads it: the first 10 characters,
// the first comma taken as a decimal point, the first item of the list.
// Nothing when that item is not a number.
std::optional<double> parse_real(std::string_view typed);

// The menu number of one typed line.
struct integer_reading {
  enum kind { blank, number, failed } what = failed;
  std::int32_t value = 0;
};
integer_reading parse_integer(std::string_view typed);

// Read lines until one holds a number; after each failure show the message
// (the caller's prompt is not shown again). Throws input_ended when the
// input ends.
// The method's name: chislo.
double read_real(console& c);

// The same for the menu number; lines of blanks are passed over silently.
// The method's name: chislointeger.
std::int32_t read_integer(console& c);

}  // namespace pinet::readers
