// Every figure of one finished design, in SI units (Hz, ohm, F, H, V, A, VAr,
// W); display units exist only where a figure is printed.
#pragma once

#include <array>

#include "pinet/complex.h"
#include "pinet/inputs.h"

namespace pinet {

// Current, reactive power and loss of one element at the operating frequency.
struct element_stress {
  double current = 0;   // A rms, never negative
  double reactive = 0;  // VAr, Im(V * conj(I)): negative for a capacitor
  double loss = 0;      // W, Re(V * conj(I))
};

// Index of each element in element_stresses.
enum element_index { kC1 = 0, kL1 = 1, kC2 = 2, kL2 = 3 };

using element_stresses = std::array<element_stress, 4>;

struct design_result {
  design_inputs inputs;  // as given; Qn1 as typed

  // The Pi section synthesis raises Qn1 to 1.11*Qcrit when it lies below
  // 1.1*Qcrit; everything after it works with the Qn1 used.
  double Qn1 = 0;  // the one used
  bool Qn1_raised = false;
  double Qn2max = 0;  // sqrt(Rin/Rload - 1) - 0.01

  // Synthesis.
  double k = 0;     // loss factor of the Pi section, 1 - Qn1/Q01 (the Qn1 as given)
  double Rmid = 0;  // resistance at the middle node, ohm
  float Qcrit = 0;  // critical loaded Q of the Pi section, single precision
  double XC1 = 0, XL1 = 0, XC2 = 0, XL2 = 0;  // reactances at F, positive, ohm
  double XC2L = 0;        // the L section's own share of the middle capacitor, ohm
  double C1 = 0, C2 = 0;  // F
  double L1 = 0, L2 = 0;  // H

  // Analysis at F (and 2F for the KF figures).
  cplx Zin;                     // input impedance, ohm
  double S11 = 0;               // |reflection| at the input against Rin
  double S22 = 0;               // |reflection| at the output against Rload, input on Rin
  cplx U;                       // input voltage, V rms, the phase reference (imaginary 0)
  cplx E;                       // source EMF behind Rin, V rms
  cplx Uout;                    // load voltage, V rms
  double KF_U = 0;              // second-harmonic suppression, source Rin, dB
  double KF_I = 0;              // second-harmonic suppression, source 10*Rin, dB
  element_stresses stresses{};  // C1, L1, C2, L2

  // Bandwidths read from the sweep grids, Hz (0 where none was found).
  double band_U = 0;    // load voltage within 1 dB of Uout, source Rin
  double band_I = 0;    // load voltage within 1 dB of its maximum, source 10*Rin
  double band_S11 = 0;  // S11 below 0.1

  // Derived figures.
  double total_loss = 0;  // W
  double Pout = 0;        // W
  double efficiency = 0;  // percent
  double U_abs = 0;       // |U|, V
  double Uout_abs = 0;    // |Uout|, V
};

}  // namespace pinet
