// The values of one option: "7.1", a list "1.85,3.6,7.1" or a range
// "START:STOP:STEP".
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace pinet::designer {

enum class list_error {
  none,
  not_a_number,       // `bad` holds the offending item
  range_form,         // colons, but not START:STOP:STEP
  range_in_list,      // commas and colons together
  step_not_positive,  // STEP <= 0
  stop_below_start,   // STOP < START
  too_many,           // more values than the caller allows; `asked` holds how many
  range_too_fine,     // a range spans more than 18 digits from its largest to its finest place
};

struct value_list {
  std::vector<double> values;
  list_error error = list_error::none;
  std::string bad;
  double asked = 0;  // the values the text gives, when too_many
};

// A range gives START + i*STEP for i = 0, 1, ... up to STOP, counted exactly
// in units of the finest decimal place of the three, each value then read
// once from its decimal: "1:6.2:0.1" gives 2.9 as "2.9" reads, not
// 1 + 19*0.1. Numbers are plain decimals with an optional sign and exponent
// and must be finite; blanks around them are ignored. A text that would give
// more than max_count values is refused before they are made.
value_list read_value_list(std::string_view text, std::size_t max_count);

}  // namespace pinet::designer
