/// \file
/// Numbers as the exported files write them, and the one reader of the
/// numbers a user types.
#pragma once

#include <string>
#include <string_view>

namespace pinet {

/// The shortest text that reads back as the same double ("0.1", "1e-10"),
/// whole numbers below 1e15 written out ("7000000").
std::string shortest_text(double x);

/// 17 significant digits, as printf's %.17g: enough for any reader that
/// parses decimals its own way to come back to the same double, or within
/// an ulp of it.
std::string digits17_text(double x);

/// The whole of text as a double, as std::from_chars reads it (no blanks, no
/// plus sign, no hexadecimal); false for anything else and out of range.
/// Every front end reads the numbers typed by it.
bool read_decimal(std::string_view text, double& value);

/// shortest_text() through printf, which it uses where the standard library
/// has no floating-point `<charconv>` (Emscripten's, for the page); the tests
/// hold it, and the two below, to `<charconv>`'s results.
std::string shortest_text_by_printf(double x);
/// digits17_text() through printf.
std::string digits17_text_by_printf(double x);
/// read_decimal() through strtod.
bool read_decimal_by_strtod(std::string_view text, double& value);

}  // namespace pinet
