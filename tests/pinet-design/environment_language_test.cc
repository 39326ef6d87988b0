#include "environment_language.h"

#include <gtest/gtest.h>

namespace pinet::designer {
namespace {

// The first of LC_ALL, LC_MESSAGES, LANG that is set and not empty decides.
TEST(LanguageOfLocale, FirstSetVariableDecides) {
  struct Case {
    const char* lc_all;
    const char* lc_messages;
    const char* lang;
    language expected;
  };
  const Case cases[] = {
      {nullptr, nullptr, nullptr, language::en},
      {nullptr, nullptr, "ru_RU.UTF-8", language::ru},
      {nullptr, nullptr, "ru", language::ru},
      {nullptr, nullptr, "C.UTF-8", language::en},
      {nullptr, nullptr, "en_US.UTF-8", language::en},
      {nullptr, "ru_RU.UTF-8", "en_US.UTF-8", language::ru},
      {"C", "ru_RU.UTF-8", "ru_RU.UTF-8", language::en},
      {"ru_UA.UTF-8", nullptr, "en_GB.UTF-8", language::ru},
      {"", "", "ru_RU.KOI8-R", language::ru},  // empty is not set
      {"", "de_DE", "ru_RU", language::en},
      {nullptr, nullptr, "rus", language::ru},
      {nullptr, nullptr, "uk_UA", language::en},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.lc_all ? c.lc_all : "-") + " " +
                 (c.lc_messages ? c.lc_messages : "-") + " " + (c.lang ? c.lang : "-"));
    EXPECT_EQ(language_of_locale(c.lc_all, c.lc_messages, c.lang), c.expected);
  }
}

}  // namespace
}  // namespace pinet::designer
