/// \file
/// Every figure of one finished design, in SI units (Hz, ohm, F, H, V, A, VAr,
/// W); display units exist only where a figure is printed.
///
/// The network is driven by the EMF E of the source model behind a source
/// resistance, in two ways:
/// - the U drive: E behind Rin, the resistance the amplifier must see. The
///   load voltage over frequency with it is the U response (on the screen
///   АЧХ-U); KF-U, the element stresses and V_load are figures of this drive.
/// - the I drive: E behind 10*Rin, a current-like drive, as of an amplifier
///   of high output resistance. The load voltage over frequency with it is the
///   I response (АЧХ-I); KF-I is its figure.
#pragma once

#include <array>
#include <cstddef>

#include "pinet/complex.h"
#include "pinet/inputs.h"

namespace pinet {

/// Current, reactive power and loss of one element at the operating frequency.
struct element_stress {
  double current = 0;   ///< A rms, never negative
  double reactive = 0;  ///< VAr, Im(V * conj(I)): negative for a capacitor
  double loss = 0;      ///< W, Re(V * conj(I))
};

/// The four elements, in the order of every table of them.
enum class element_index {
  C1,  ///< the capacitor across the input
  L1,  ///< the coil of the Pi section
  C2,  ///< the capacitor across the middle node
  L2,  ///< the coil of the L section, to the load
};

/// One value for each element: indexed by element_index, or by 0 to 3 in the
/// same order.
template <typename T>
struct per_element : std::array<T, 4> {
  using std::array<T, 4>::operator[];
  /// The value of element e.
  constexpr T& operator[](element_index e) { return (*this)[static_cast<std::size_t>(e)]; }
  /// The value of element e.
  constexpr const T& operator[](element_index e) const {
    return (*this)[static_cast<std::size_t>(e)];
  }
};

/// The stresses of the four elements.
using element_stresses = per_element<element_stress>;

/// The four elements: capacitances in F, inductances in H.
struct pi_l_elements {
  double C1 = 0;  ///< the capacitor across the input, F
  double L1 = 0;  ///< the coil of the Pi section, H
  double C2 = 0;  ///< the capacitor across the middle node, F
  double L2 = 0;  ///< the coil of the L section, H
};

/// The synthesis: the loaded Qs it worked with and the figures it chose the
/// elements by. The Pi section synthesis raises Qn1 to 1.11*Qcrit when it
/// lies below 1.1*Qcrit; everything after it works with the Qn1 used.
struct synthesis_figures {
  double Qn1 = 0;           ///< the loaded Q of the Pi section used, raised or as given
  bool Qn1_raised = false;  ///< whether the synthesis raised it
  double Qn2max = 0;        ///< sqrt(Rin/Rload - 1) - 0.01
  double Rmid = 0;          ///< resistance at the middle node, ohm
  double k = 0;             ///< loss factor of the Pi section, 1 - Qn1/Q01 (the Qn1 as given)
  float Qcrit = 0;          ///< critical loaded Q of the Pi section, single precision
  double XC1 = 0;           ///< reactance of C1 at F, positive, ohm
  double XL1 = 0;           ///< reactance of L1 at F, ohm
  double XC2 = 0;           ///< reactance of C2 at F, positive, ohm
  double XL2 = 0;           ///< reactance of L2 at F, ohm
  double XC2L = 0;          ///< the L section's own share of the middle capacitor, ohm
};

/// The match at F, U drive.
struct match_figures {
  cplx Zin;        ///< input impedance, ohm
  double S11 = 0;  ///< |reflection| at the input against Rin
  double S22 = 0;  ///< |reflection| at the output against Rload, input on Rin
  cplx V_in;       ///< input voltage, V rms, the phase reference (imaginary 0)
  cplx E;          ///< source EMF behind Rin, V rms
  cplx V_load;     ///< load voltage, V rms
};

/// The second-harmonic suppression at the load: 20*log10 of the load
/// voltage at F over that at 2F, dB.
struct harmonic_figures {
  double KF_U = 0;  ///< U drive
  double KF_I = 0;  ///< I drive
};

/// The bandwidths read from the sweep grids, Hz (0 where none was found).
struct grid_bands {
  double U = 0;    ///< U response within 1 dB of |V_load|
  double I = 0;    ///< I response within 1 dB of its maximum
  double S11 = 0;  ///< S11 below 0.1
};

/// The powers, U drive.
struct power_figures {
  double loss = 0;        ///< the four elements' losses, W
  double Pout = 0;        ///< Pin less the loss, W
  double efficiency = 0;  ///< 100*Pout/Pin, percent
};

/// Every figure of one design: what design() returns.
struct design_result {
  design_inputs inputs;         ///< as given; Qn1 as typed
  synthesis_figures synthesis;  ///< the Qs used and the synthesis' own figures
  pi_l_elements elements;       ///< the element values
  match_figures match;          ///< at F
  harmonic_figures harmonics;   ///< KF-U and KF-I
  element_stresses stresses{};  ///< C1, L1, C2, L2 at F, U drive
  grid_bands bands;             ///< from the sweep grids
  power_figures power;          ///< loss, output and efficiency
};

}  // namespace pinet
