// A platform for the fuzz targets: clearing and pausing do nothing, so that
// restarts and menu exits cost no time, and the date never changes.
#pragma once

#include "console/console.h"

namespace pinet::fuzzing {

class quiet_platform : public platform {
 public:
  void clear_screen(std::ostream&) override {}
  void pause(int) override {}
  std::optional<std::string> today() override { return "20240101"; }
};

}  // namespace pinet::fuzzing
