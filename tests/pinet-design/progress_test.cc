#include "progress.h"

#include <gtest/gtest.h>

namespace pinet::designer {
namespace {

TEST(ProgressLine, BarPercentAndTimeLeft) {
  struct Case {
    std::size_t done, total;
    double elapsed;
    const char* line;
  };
  const Case cases[] = {
      {0, 1000, 0, "[------------------------------]   0%  0/1000  --:-- left"},
      {500, 1000, 12, "[###############---------------]  50%  500/1000  0:12 left"},
      {100, 1000, 400, "[###---------------------------]  10%  100/1000  1:00:00 left"},
      {1000, 1000, 30, "[##############################] 100%  1000/1000  0:00 left"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(progress_line(c.done, c.total, c.elapsed, language::en), c.line);
  }
  EXPECT_EQ(progress_line(1, 2, 5, language::ru),
            "[###############---------------]  50%  1/2  0:05 осталось");
}

}  // namespace
}  // namespace pinet::designer
