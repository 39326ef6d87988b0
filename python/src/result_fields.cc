#include "result_fields.h"

#include <pybind11/complex.h>

#include <complex>

namespace pinet::python {

namespace py = pybind11;

namespace {

py::object complex_of(cplx z) {
  return py::cast(std::complex<double>(z.re, z.im));
}

py::dict inputs_fields(const design_inputs& in) {
  return py::dict(py::arg("F") = in.F, py::arg("Rin") = in.Rin, py::arg("Rload") = in.Rload,
                  py::arg("Qn1") = in.Qn1, py::arg("Qn2") = in.Qn2, py::arg("Q01") = in.Q01,
                  py::arg("Q02") = in.Q02, py::arg("Pin") = in.Pin);
}

py::dict element_fields(const design_result& d) {
  return py::dict(py::arg("C1") = d.C1, py::arg("L1") = d.L1, py::arg("C2") = d.C2,
                  py::arg("L2") = d.L2, py::arg("XC1") = d.XC1, py::arg("XL1") = d.XL1,
                  py::arg("XC2") = d.XC2, py::arg("XL2") = d.XL2, py::arg("XC2L") = d.XC2L);
}

py::dict stress_fields(const element_stresses& stresses) {
  const auto one = [&](element_index i) {
    const element_stress& s = stresses[i];
    return py::dict(py::arg("current") = s.current, py::arg("reactive") = s.reactive,
                    py::arg("loss") = s.loss);
  };
  return py::dict(py::arg("C1") = one(kC1), py::arg("L1") = one(kL1), py::arg("C2") = one(kC2),
                  py::arg("L2") = one(kL2));
}

py::object band_fields(const std::optional<band_edges>& band) {
  if (!band) return py::none();
  return py::dict(py::arg("low") = band->low, py::arg("high") = band->high);
}

py::dict extras_fields(const design_extras& x) {
  const std::array<double, 4>& peak = x.peak_voltage;
  py::list warnings;
  for (const warning w : x.warnings) warnings.append(py::str(std::string(warning_code(w))));
  return py::dict(
      py::arg("peak_voltage") = py::dict(py::arg("C1") = peak[kC1], py::arg("L1") = peak[kL1],
                                         py::arg("C2") = peak[kC2], py::arg("L2") = peak[kL2]),
      py::arg("SWR") = x.SWR, py::arg("return_loss_dB") = x.return_loss_dB,
      py::arg("KF3_U") = x.KF3_U, py::arg("KF3_I") = x.KF3_I,
      py::arg("exact_U") = band_fields(x.exact_U), py::arg("exact_I") = band_fields(x.exact_I),
      py::arg("exact_S11") = band_fields(x.exact_S11), py::arg("warnings") = warnings);
}

}  // namespace

py::dict result_fields(const design_with_extras& design) {
  const design_result& d = design.result;
  py::dict fields;
  fields["inputs"] = inputs_fields(d.inputs);
  fields["Qn1"] = d.Qn1;
  fields["Qn1_raised"] = d.Qn1_raised;
  fields["Qn2max"] = d.Qn2max;
  fields["k"] = d.k;
  fields["Rmid"] = d.Rmid;
  fields["Qcrit"] = static_cast<double>(d.Qcrit);
  fields["elements"] = element_fields(d);
  fields["match"] =
      py::dict(py::arg("Zin") = complex_of(d.Zin), py::arg("S11") = d.S11, py::arg("S22") = d.S22);
  fields["U"] = complex_of(d.U);
  fields["E"] = complex_of(d.E);
  fields["Uout"] = complex_of(d.Uout);
  fields["harmonics"] = py::dict(py::arg("KF_U") = d.KF_U, py::arg("KF_I") = d.KF_I);
  fields["stresses"] = stress_fields(d.stresses);
  fields["bands"] =
      py::dict(py::arg("U") = d.band_U, py::arg("I") = d.band_I, py::arg("S11") = d.band_S11);
  fields["total_loss"] = d.total_loss;
  fields["Pout"] = d.Pout;
  fields["efficiency"] = d.efficiency;
  fields["U_abs"] = d.U_abs;
  fields["Uout_abs"] = d.Uout_abs;
  fields["extras"] = extras_fields(design.extras);
  return fields;
}

const design_inputs& inputs_of(const design_with_extras& design) {
  return design.result.inputs;
}

double load_voltage(const design_with_extras& design) {
  return abs(design.result.Uout);
}

}  // namespace pinet::python
