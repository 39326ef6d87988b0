#include "pinet/number_text.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <version>

namespace pinet {

namespace {

// Whole numbers of ordinary size read better in full: "7000000", not
// "7e+06".
bool written_out(double x) {
  return std::abs(x) < 1e15 && x == std::trunc(x);
}

// x with `digits` significant digits as printf's %e: "-1.25e-07".
std::string scientific(double x, int digits) {
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "%.*e", digits - 1, x);
  return buffer;
}

// A %e text taken apart: "-1.25e-03" is negative, digits "125", exponent -3.
struct decimal {
  bool negative = false;
  std::string digits;
  int exponent = 0;
};

decimal parts_of(const std::string& sci) {
  decimal d;
  d.negative = sci[0] == '-';
  const std::size_t e = sci.find('e');
  for (std::size_t i = d.negative ? 1 : 0; i < e; ++i) {
    if (sci[i] != '.') d.digits += sci[i];
  }
  d.exponent = std::atoi(sci.c_str() + e + 1);
  return d;
}

std::string scientific_of(const decimal& d) {
  std::string text = d.negative ? "-" : "";
  text += d.digits[0];
  if (d.digits.size() > 1) {
    text += '.';
    text.append(d.digits, 1);
  }
  char exponent[16];
  std::snprintf(exponent, sizeof exponent, "e%c%02d", d.exponent < 0 ? '-' : '+',
                std::abs(d.exponent));
  return text + exponent;
}

// "1.25e-03" gives "0.00125", "1.25e+03" gives "1250".
std::string fixed_of(const std::string& sci) {
  const decimal d = parts_of(sci);
  const int n = static_cast<int>(d.digits.size());
  std::string fixed;
  if (d.exponent < 0) {
    fixed = "0." + std::string(static_cast<std::size_t>(-d.exponent - 1), '0') + d.digits;
  } else if (n <= d.exponent + 1) {
    fixed = d.digits + std::string(static_cast<std::size_t>(d.exponent + 1 - n), '0');
  } else {
    const std::size_t point = static_cast<std::size_t>(d.exponent + 1);
    fixed = d.digits.substr(0, point) + "." + d.digits.substr(point);
  }
  return d.negative ? "-" + fixed : fixed;
}

// The %e text one unit of its last digit further from zero, as many digits:
// "9.99e-05" gives "1.00e-04".
std::string one_digit_up(const std::string& sci) {
  decimal d = parts_of(sci);
  std::size_t i = d.digits.size();
  while (i > 0 && d.digits[i - 1] == '9') d.digits[--i] = '0';
  if (i == 0) {
    d.digits[0] = '1';
    ++d.exponent;
  } else {
    ++d.digits[i - 1];
  }
  return scientific_of(d);
}

// x written with `digits` significant digits so that it reads back as x, or
// "" when no such text has that few digits. The nearest such decimal (%e's
// rounding) when any; only at a power of two, whose gap to the next double
// below is half the gap above, can the one above x read back when the
// nearest, below x, does not.
std::string shortest_candidate(double x, int digits) {
  const std::string nearest = scientific(x, digits);
  const double back = std::strtod(nearest.c_str(), nullptr);
  if (back == x) return nearest;
  int exponent = 0;
  const bool power_of_two = std::frexp(std::abs(x), &exponent) == 0.5;
  if (power_of_two && std::abs(back) < std::abs(x)) {
    const std::string above = one_digit_up(nearest);
    if (std::strtod(above.c_str(), nullptr) == x) return above;
  }
  return "";
}

}  // namespace

std::string shortest_text_by_printf(double x) {
  char buffer[40];
  if (written_out(x)) {
    std::snprintf(buffer, sizeof buffer, "%.0f", x);
    return buffer;
  }
  if (!std::isfinite(x)) {
    std::snprintf(buffer, sizeof buffer, "%g", x);
    return buffer;
  }
  // The fewest significant digits that read back as x, then fixed or
  // scientific notation, whichever is shorter, fixed on a tie: the form of
  // std::to_chars.
  std::string sci;
  for (int digits = 1; digits <= 17; ++digits) {
    sci = shortest_candidate(x, digits);
    if (!sci.empty()) break;
  }
  std::string fixed = fixed_of(sci);
  if (fixed.find('.') == std::string::npos) {
    // Zeros padding a large whole number: its own digits are as short and
    // exact, and to_chars takes the closest of equally short texts.
    std::snprintf(buffer, sizeof buffer, "%.0f", x);
    if (std::string(buffer).size() == fixed.size()) fixed = buffer;
  }
  return fixed.size() <= sci.size() ? fixed : sci;
}

std::string digits17_text_by_printf(double x) {
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "%.17g", x);
  return buffer;
}

bool read_decimal_by_strtod(std::string_view text, double& value) {
  // strtod takes more than from_chars: leading blanks, a leading plus sign
  // and hexadecimal numbers are refused first.
  if (text.empty() || std::string_view(" \t\n\v\f\r+").find(text[0]) != std::string_view::npos ||
      text.find_first_of("xX") != std::string_view::npos) {
    return false;
  }
  const std::string s(text);
  char* end = nullptr;
  errno = 0;
  const double v = std::strtod(s.c_str(), &end);
  if (end != s.c_str() + s.size()) return false;
  // Out of range: overflow, or underflow to zero; a subnormal result counts
  // as read, as with from_chars.
  if (errno == ERANGE && (v == 0 || std::isinf(v))) return false;
  value = v;
  return true;
}

#if defined(__cpp_lib_to_chars)

std::string shortest_text(double x) {
  char buffer[32];
  const std::to_chars_result r =
      written_out(x) ? std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::fixed)
                     : std::to_chars(buffer, buffer + sizeof buffer, x);
  return std::string(buffer, r.ptr);
}

std::string digits17_text(double x) {
  char buffer[40];
  const std::to_chars_result r =
      std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::general, 17);
  return std::string(buffer, r.ptr);
}

bool read_decimal(std::string_view text, double& value) {
  const char* end = text.data() + text.size();
  const std::from_chars_result r = std::from_chars(text.data(), end, value);
  return r.ec == std::errc() && r.ptr == end;
}

#else

std::string shortest_text(double x) {
  return shortest_text_by_printf(x);
}

std::string digits17_text(double x) {
  return digits17_text_by_printf(x);
}

bool read_decimal(std::string_view text, double& value) {
  return read_decimal_by_strtod(text, value);
}

#endif

}  // namespace pinet
