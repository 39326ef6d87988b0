// Text for the build sheet: HTML escaping, numbers as a table rounds them
// and a figure's value in words.
#pragma once

#include <string>
#include <string_view>

#include "pinet/build_sheet.h"

namespace pinet::sheet {

// The words of the sheet's language.
std::string_view words(const label_pair& l, sheet_language lang);

// Text safe inside an element or a quoted attribute.
std::string escaped(std::string_view text);

// A number to `digits` significant digits ("%.*g"); a dash where it is not
// finite.
std::string rounded(double value, int digits = 6);

// A figure's value as a table cell, escaped: a dash for nothing, yes or no,
// a list joined by commas, the parts of a capacitor by plus signs.
std::string value_text(const figure_value& value, int digits, sheet_language lang);

}  // namespace pinet::sheet
