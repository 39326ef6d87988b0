// The source model: the amplifier as an EMF behind Rin.
#pragma once

#include "pinet/complex.h"

namespace pinet {

// The source: the input voltage V_in (real, the phase reference) and the EMF E
// that drives the network through the internal resistance Rin.
struct source {
  cplx E;
  cplx V_in;
};

// From the input power and the input impedance.
// The method's name: sub::uvhoda.
source source_from_power(double rin, double pin, const cplx& zin);

}  // namespace pinet
