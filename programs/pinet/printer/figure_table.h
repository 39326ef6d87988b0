// The figures that the results screen and the report show, in their display
// units: the one place where a result leaves SI units.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "pinet/result.h"

namespace pinet {

enum class figure {
  // Inputs.
  F,
  Qn1,
  Qn2,
  Q01,
  Q02,
  Rin,
  Rload,
  Pin,
  // Results.
  C1,
  C2,
  L1,
  L2,
  efficiency,
  reactive_C1,
  reactive_C2,
  reactive_L1,
  reactive_L2,
  current_C1,
  current_C2,
  current_L1,
  current_L2,
  loss_L1,
  loss_L2,
  Pout,
  U_in,
  U_out,
  KF_U,
  KF_I,
  Rmid,
  S11,
  S22,
  band_S11,
  band_U,
  band_I,
  count
};

inline constexpr std::size_t kFigureCount = static_cast<std::size_t>(figure::count);

struct figure_row {
  figure id;
  std::string_view name;  // plain, for people and tests: "C1"
  std::string_view unit;  // the display unit: "pF", "" for a ratio
  double value;           // in that unit
};

struct figure_table {
  std::array<figure_row, kFigureCount> rows;

  double value(figure id) const { return rows[static_cast<std::size_t>(id)].value; }
};

// The figures of a result, every conversion to a display unit done here.
figure_table display_figures(const design_result& r);

}  // namespace pinet
