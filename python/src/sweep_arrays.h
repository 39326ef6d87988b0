// The finished network of one design over any frequencies, as NumPy arrays.
#pragma once

#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>

#include "pinet/design.h"

namespace pinet::python {

// Zin (complex, ohm), |S11| against Rin, and the levels of sweep_csv(): АЧХ-U
// (20 log10 |Uload|/|Uout|, source Rin) and АЧХ-I (source 10 Rin, against
// its largest value over these frequencies), dB.
pybind11::dict response_arrays(const design_with_extras& design,
                               const pybind11::array_t<double>& f);

// The S-parameters of the two-port (port 1 the input, port 2 the load), both
// ports referred to z0, of shape (len(f), 2, 2): those of the Touchstone
// export.
pybind11::array s_parameter_array(const design_with_extras& design,
                                  const pybind11::array_t<double>& f, double z0);

}  // namespace pinet::python
