// The real platform: the terminal of this machine and its clock.
#pragma once

#include "console/console.h"

namespace pinet {

class system_platform : public platform {
 public:
  // The console's output is standard output; its clearing goes into out,
  // the stream through which the console writes there.
  void clear_screen(std::ostream& out) override;
  void pause(int seconds) override;
  std::optional<std::string> today() override;
};

}  // namespace pinet
