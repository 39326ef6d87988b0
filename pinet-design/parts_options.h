// The options from figures to parts: standard capacitors or values given by
// hand, the retuning band and the load SWR of the ratings.
#pragma once

#include <CLI/CLI.hpp>
#include <optional>
#include <ostream>
#include <string>

#include "language.h"
#include "option_adder.h"
#include "pinet/request.h"

namespace pinet::designer {

// The options as typed; empty where not given.
struct parts_options_text {
  std::string standard, pick, c1_pF, c2_pF, l1_uH, l2_uH, retune_band, mismatch;
};

void add_parts_options(option_adder& cli, parts_options_text& text);

// The parts and ratings requests into `blocks`; false after a message to err
// naming the option.
bool read_parts_request(const parts_options_text& text, language lang, std::ostream& err,
                        block_requests& blocks);

// The message when values given by hand meet a run of many designs.
std::string by_hand_needs_one_line(std::size_t designs, language lang);

}  // namespace pinet::designer
