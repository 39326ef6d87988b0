// The words of the table in one language: the labels of the library's
// figure table and its warning texts.
#pragma once

#include <string>
#include <string_view>

#include "language.h"
#include "pinet/extras.h"

namespace pinet::designer {

// The label with its unit of a column of csv_columns() ("elements.C1.peak_V"
// gives "U пик. на C1, В" or "Peak voltage on C1, V"); empty for an unknown
// key.
std::string figure_label(std::string_view key, language lang);

// A warning in a sentence, and in a word or two for a table cell.
std::string_view warning_text(warning w, language lang);
std::string_view warning_tag(warning w, language lang);

// The warning whose warning_code is `code`; false when there is none.
bool warning_of_code(std::string_view code, warning& w);

}  // namespace pinet::designer
