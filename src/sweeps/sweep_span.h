// Where the sweeps of a design run: the origin of every sweep grid and the
// upper edge of the response sweeps.
#pragma once

namespace pinet {

// Grid origin of every sweep, Hz.
inline constexpr double kGridOrigin = 1000;

// Upper edge of the response sweeps: wider for a low-Q Pi section.
inline double response_upper_edge(double F, double Qn1) {
  // A Pi section of a loaded Q below kLowQn1 has the wider responses: their
  // sweep goes on to 1.5*F instead of 1.3*F.
  constexpr double kLowQn1 = 5.1;
  constexpr double kUpperEdgeLowQn1 = 1.5;
  constexpr double kUpperEdge = 1.3;
  return Qn1 < kLowQn1 ? kUpperEdgeLowQn1 * F : kUpperEdge * F;
}

}  // namespace pinet
