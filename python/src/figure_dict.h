// The figures of one design as pinet-design's JSON has them, from the
// library's figure table.
#pragma once

#include <pybind11/pybind11.h>

#include <vector>

#include "pinet/coil_figures.h"
#include "pinet/design.h"
#include "pinet/figures.h"

namespace pinet::python {

// Nested dicts by the dotted keys of figure_values(), with JSON's values:
// None for a figure that is absent or not finite (JSON has no infinity).
pybind11::dict figure_dict(const design_with_extras& design);

// One figure's value as JSON has it: None for nothing or a number that is
// not finite, a float, a bool, a str, or a list.
pybind11::object figure_object(const figure_value& value);

// The same for the keyed values of a block (as_built_values, ...).
pybind11::dict keyed_dict(const std::vector<keyed_value>& values);
// The coils block as pinet-design's JSON has it: {"L1": {...}, "L2": {...}}.
pybind11::dict coils_dict(const coils_block& block);

}  // namespace pinet::python
