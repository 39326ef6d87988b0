// Every input and result of one calculation. The main loop owns one for the
// whole run; each stage of the calculation reads and writes its own fields.
#pragma once

#include <array>

#include "pinet/complex.h"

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

struct design_state {
  // Inputs. F is typed in MHz and held in Hz.
  double F = 0;
  double Rin = 0;
  double Rload = 0;
  double Qn1 = 0;  // raised by the Pi section synthesis when too low
  double Qn2 = 0;
  double Q01 = 0;
  double Q02 = 0;
  double Pin = 0;

  // Exclusive upper limit of Qn2, fixed once Rload is accepted.
  double Qn2max = 0;

  // Synthesis. Reactances are positive magnitudes at F. Element values are in
  // F and H during a calculation and in pF and uH once it has finished.
  double k = 0;
  double Rmid = 0;
  float Qcrit = 0;
  double XC1 = 0, XL1 = 0, XC2 = 0, XL2 = 0;
  double XC2L = 0;  // the L section's own share of the middle capacitor
  double C1 = 0, C2 = 0, L1 = 0, L2 = 0;

  // Analysis at F.
  cplx Zin;
  double S11 = 0, S22 = 0;
  cplx U;  // input voltage, the phase reference: imaginary part 0
  cplx E;  // source EMF
  cplx Uout;
  double KF_U = 0, KF_I = 0;  // dB
  element_stresses stresses{};

  // Sweeps. The response bandwidths are in Hz until the calculation ends,
  // then in kHz; the S11 bandwidth is always in kHz.
  double band_U = 0;
  double band_I = 0;
  double band_S11 = 0;

  // Derived figures.
  double total_loss = 0;
  double Pout = 0;
  double efficiency = 0;  // %
  double U_abs = 0;
  double Uout_abs = 0;
};

}  // namespace pinet
