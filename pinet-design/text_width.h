// The width of UTF-8 text on a terminal.
#pragma once

#include <cstddef>
#include <string_view>

namespace pinet::designer {

// Characters, not bytes: every character of the labels, options and help is
// one column wide, so the count of UTF-8 sequences.
std::size_t display_width(std::string_view text);

}  // namespace pinet::designer
