// Many designs at once on the library's pool of threads, their figures as
// NumPy columns.
#pragma once

#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>

#include <array>

namespace pinet::python {

// One input: any array of numbers, converted where need be (other strides, a
// reversed view, another byte order or type) into contiguous native float64,
// so that its data may be read by index.
using input_column =
    pybind11::array_t<double, pybind11::array::c_style | pybind11::array::forcecast>;

// The eight inputs (F, Rin, Rload, Qn1, Qn2, Q01, Q02, Pin), one-dimensional
// and of one length.
using input_columns = std::array<input_column, 8>;

// A dict of one column per figure of design_figures(), by its key, and
// "valid": float64 numbers (NaN where the inputs lie outside the box or the
// figure is absent or not finite), bool flags and object columns of lists of
// texts. Runs without the GIL on `threads` threads (1 to kMaxThreads, else
// std::invalid_argument), and acts on a signal (Ctrl-C) between chunks of
// designs: the error its handler raises, KeyboardInterrupt, is thrown as
// pybind11::error_already_set.
pybind11::dict design_map(const input_columns& inputs, unsigned threads);

}  // namespace pinet::python
