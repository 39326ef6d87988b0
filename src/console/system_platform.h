// The real platform: the terminal of this machine and its clock.
#pragma once

#include "console/console.h"

namespace pinet {

class system_platform : public platform {
 public:
  void clear_screen() override;
  void pause(int seconds) override;
  std::optional<std::string> today() override;
};

}  // namespace pinet
