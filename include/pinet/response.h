/// \file
/// The finished network of a design at any frequency: what the exports, the
/// exact bandwidths and the response plots need.
#pragma once

#include "pinet/complex.h"
#include "pinet/result.h"

namespace pinet {

/// The network driven by the design's EMF E behind a source resistance, at the
/// frequency f, by the element model of the calculation (each element its
/// reactance in series with |X|/Q; capacitors Q = 10000).
struct network_response {
  double f = 0;    ///< Hz
  cplx Zin;        ///< input impedance, ohm
  double S11 = 0;  ///< |(Zin - Rin)/(Zin + Rin)|
  cplx V_in;       ///< input node (across C1), V
  cplx V_mid;      ///< middle node (across C2), V
  cplx V_load;     ///< load, V
  cplx I_C1;       ///< current through C1, A
  cplx I_L1;       ///< current through L1, A
  cplx I_C2;       ///< current through C2, A
  cplx I_L2;       ///< current through L2 and the load, A
};

/// Driven by E behind Rin: the U drive, of the element stresses and the U
/// response.
network_response response_at(const design_result& d, double f);

/// Driven by E behind rs (10*Rin: the I drive, of the I response).
network_response response_at(const design_result& d, double f, double rs);

}  // namespace pinet
