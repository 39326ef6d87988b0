#include "sweep_arrays.h"

#include <pybind11/complex.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <stdexcept>
#include <string>

#include "exports/two_port.h"
#include "pinet/response.h"
#include "result_fields.h"

namespace pinet::python {

namespace py = pybind11;

namespace {

std::complex<double> complex_of(cplx z) {
  return {z.re, z.im};
}

}  // namespace

py::dict response_arrays(const design_with_extras& design, const py::array_t<double>& f) {
  const auto frequencies = f.unchecked<1>();
  const py::ssize_t n = frequencies.shape(0);
  const double rin = inputs_of(design).Rin;
  const double uout = load_voltage(design);
  py::array_t<std::complex<double>> zin(n);
  py::array_t<double> s11(n), level_U(n), level_I(n);
  auto zin_out = zin.mutable_unchecked<1>();
  auto s11_out = s11.mutable_unchecked<1>();
  auto u_out = level_U.mutable_unchecked<1>();
  auto i_out = level_I.mutable_unchecked<1>();
  double u_i_max = 0;
  for (py::ssize_t i = 0; i < n; ++i) {
    const network_response r = response_at(design.result, frequencies(i));
    zin_out(i) = complex_of(r.Zin);
    s11_out(i) = r.S11;
    u_out(i) = 20 * std::log10(abs(r.V_load) / uout);
    i_out(i) = abs(response_at(design.result, frequencies(i), 10 * rin).V_load);
    u_i_max = std::max(u_i_max, i_out(i));
  }
  for (py::ssize_t i = 0; i < n; ++i) i_out(i) = 20 * std::log10(i_out(i) / u_i_max);
  return py::dict(py::arg("f") = f, py::arg("Zin") = zin, py::arg("S11") = s11,
                  py::arg("level_U_dB") = level_U, py::arg("level_I_dB") = level_I);
}

py::array s_parameter_array(const design_with_extras& design, const py::array_t<double>& f,
                            double z0) {
  if (!(z0 > 0 && std::isfinite(z0)))
    throw std::invalid_argument("z0 " + std::to_string(z0) + ": must be a positive number");
  const auto frequencies = f.unchecked<1>();
  const py::ssize_t n = frequencies.shape(0);
  py::array_t<std::complex<double>> s({n, py::ssize_t{2}, py::ssize_t{2}});
  auto out = s.mutable_unchecked<3>();
  for (py::ssize_t i = 0; i < n; ++i) {
    const s_parameters p = two_port_at(design.result, frequencies(i), z0);
    out(i, 0, 0) = complex_of(p.S11);
    out(i, 0, 1) = complex_of(p.S12);
    out(i, 1, 0) = complex_of(p.S21);
    out(i, 1, 1) = complex_of(p.S22);
  }
  return s;
}

}  // namespace pinet::python
