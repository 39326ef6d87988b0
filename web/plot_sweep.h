// The sweep that the page plots.
#pragma once

#include <emscripten/val.h>

#include "pinet/result.h"

namespace pinet::web {

// The design's responses from 0.1*F to 3.5*F (the second and third
// harmonics included) at 1001 points: an object of Float64Arrays, f_MHz,
// level_U_dB, level_I_dB and S11.
emscripten::val plot_sweep(const design_result& d);

}  // namespace pinet::web
