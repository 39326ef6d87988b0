// The language of a run without --lang: the user's, as the environment
// gives it.
#pragma once

#include "language.h"

namespace pinet::designer {

// The first of LC_ALL, LC_MESSAGES and LANG that is set (and not empty):
// Russian when it begins with "ru", English otherwise and when none is set.
language language_of_locale(const char* lc_all, const char* lc_messages, const char* lang);

// That rule on this program's environment; on Windows the user's interface
// language (Russian or else English). Only the variables are read: the
// program's own locale stays "C", so numbers keep their decimal point.
language environment_language();

}  // namespace pinet::designer
