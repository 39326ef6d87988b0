// The finished network of a design at any frequency: what the exports, the
// exact bandwidths and the response plots need.
#pragma once

#include "pinet/complex.h"
#include "pinet/result.h"

namespace pinet {

// The network driven by the design's EMF E behind a source resistance, at the
// frequency f, by the element model of the calculation (each element its
// reactance in series with |X|/Q; capacitors Q = 10000).
struct network_response {
  double f = 0;                 // Hz
  cplx Zin;                     // input impedance, ohm
  double S11 = 0;               // |(Zin - Rin)/(Zin + Rin)|
  cplx V_in;                    // input node (across C1), V
  cplx V_mid;                   // middle node (across C2), V
  cplx V_load;                  // load, V
  cplx I_C1, I_L1, I_C2, I_L2;  // element currents, A
};

// Driven by E behind Rin (the source of the element stresses and the U response).
network_response response_at(const design_result& d, double f);

// Driven by E behind rs (10*Rin for the I response).
network_response response_at(const design_result& d, double f, double rs);

}  // namespace pinet
