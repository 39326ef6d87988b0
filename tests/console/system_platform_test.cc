#include "console/system_platform.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <ctime>
#include <optional>
#include <sstream>
#include <string>

namespace pinet {
namespace {

// The report's date: the local date as YYYYMMDD.
TEST(system_platform, today_is_the_local_date_in_eight_digits) {
  const std::time_t before = std::time(nullptr);
  const std::optional<std::string> today = system_platform().today();
  ASSERT_TRUE(today.has_value());
  ASSERT_EQ(today->size(), 8u);
  EXPECT_EQ(today->find_first_not_of("0123456789"), std::string::npos) << *today;

  // Around midnight the date may change between the two readings.
  const std::time_t after = std::time(nullptr);
  std::string dates;
  for (const std::time_t t : {before, after}) {
    char text[16];
    std::strftime(text, sizeof text, "%Y%m%d", std::localtime(&t));
    dates += text;
    dates += ' ';
  }
  EXPECT_NE(dates.find(*today), std::string::npos) << *today << " not in " << dates;
}

// The clearing goes into the console's own output, and only on a terminal:
// output into a pipe or a file never gets control sequences.
TEST(system_platform, clearing_leaves_output_that_is_no_terminal_alone) {
  if (isatty(STDOUT_FILENO)) GTEST_SKIP() << "standard output is a terminal";
  std::ostringstream out;
  out << "shown";
  system_platform().clear_screen(out);
  EXPECT_EQ(out.str(), "shown");
}

}  // namespace
}  // namespace pinet
