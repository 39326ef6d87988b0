// The language of the labels and messages, and the one way to pick a text
// of the two.
#pragma once

#include <string>

#include "pinet/inputs.h"

namespace pinet::designer {

enum class language { ru, en };

// The words of `pair` in `lang`.
inline std::string words_in(const label_pair& pair, language lang) {
  return std::string(pair.in(lang == language::ru));
}

}  // namespace pinet::designer
