#include "pinet/inputs.h"

#include <cmath>
#include <utility>

#include "limits/input_fields.h"

namespace pinet {

std::string_view quantity_name(quantity q) {
  switch (q) {
    case quantity::F:
      return "F";
    case quantity::Rin:
      return "Rin";
    case quantity::Rload:
      return "Rload";
    case quantity::Qn1:
      return "Qn1";
    case quantity::Qn2:
      return "Qn2";
    case quantity::Q01:
      return "Q01";
    case quantity::Q02:
      return "Q02";
    case quantity::Pin:
      return "Pin";
    case quantity::Qn2max:
      return "Qn2max";
  }
  return "?";
}

double qn2_max(double Rin, double Rload) {
  return std::sqrt(Rin / Rload - 1) - 0.01;
}

const double* field_of(const design_inputs& in, quantity q) {
  switch (q) {
    case quantity::F:
      return &in.F;
    case quantity::Rin:
      return &in.Rin;
    case quantity::Rload:
      return &in.Rload;
    case quantity::Qn1:
      return &in.Qn1;
    case quantity::Qn2:
      return &in.Qn2;
    case quantity::Q01:
      return &in.Q01;
    case quantity::Q02:
      return &in.Q02;
    case quantity::Pin:
      return &in.Pin;
    case quantity::Qn2max:
      return nullptr;
  }
  return nullptr;
}

double* field_of(design_inputs& in, quantity q) {
  return const_cast<double*>(field_of(std::as_const(in), q));
}

double value_of(const design_inputs& in, quantity q) {
  if (q == quantity::Qn2max) return qn2_max(in.Rin, in.Rload);
  return *field_of(in, q);
}

}  // namespace pinet
