// What a run computes from figures to parts.
#pragma once

#include <optional>

#include "pinet/as_built.h"

namespace pinet::designer {

struct parts_request {
  bool build = false;    // an as-built network (a series or a value by hand)
  bool by_hand = false;  // a value given by hand: one design only
  parts_choice choice;
  std::optional<frequency_band> retune_band;  // Hz
  std::optional<double> mismatch;             // the load SWR of the ratings
};

}  // namespace pinet::designer
