/// \file
/// The ratings to buy: each element's worst peak voltage, current, reactive
/// power and loss when the load is not exactly Rload but any impedance of a
/// given SWR, for the two sources of the analysis.
#pragma once

#include "pinet/complex.h"
#include "pinet/result.h"

namespace pinet {

/// The worst value over every phase of the load's reflection, and that phase.
struct worst_case {
  double value = 0;      ///< in the quantity's SI unit (V, A, VAr, W) or percent
  double phase_deg = 0;  ///< the angle of the load's reflection coefficient, [0, 360)
};

/// The worst cases of one element.
struct element_rating {
  worst_case peak_V;        ///< the largest peak voltage across it, V
  worst_case current_A;     ///< the largest rms current, A
  worst_case reactive_VAr;  ///< the largest |reactive power|, its sign kept, VAr
  worst_case loss_W;        ///< the largest loss, W
};

/// The worst cases with one source.
struct source_ratings {
  per_element<element_rating> elements{};  ///< C1, L1, C2, L2
  worst_case loss_W;                       ///< the largest total loss, W
  worst_case efficiency_pct;               ///< the lowest efficiency, percent
};

/// The ratings of a network for loads of one SWR.
struct mismatch_ratings {
  double load_SWR = 0;  ///< the SWR of the loads against Rload
  /// The design's EMF behind Rin, as for S11 and KF-U.
  source_ratings source_Rin;
  /// An EMF behind 10 Rin (a current-like drive, as for KF-I), scaled so
  /// that with the matched load the network takes the design's input power.
  source_ratings source_10Rin;
};

/// The figures of the network with one load and one source, exact in double
/// precision (no single-precision rounding): what the ratings take the worst
/// of.
struct loaded_network {
  per_element<cplx> voltage{};  ///< across each element, V rms
  per_element<cplx> current{};  ///< through each element, A rms
  double Pin = 0;               ///< into the network, W
  double Pload = 0;             ///< into the load, W
};

/// A source: an EMF behind a resistance.
struct drive_source {
  cplx E;        ///< V rms
  double R = 0;  ///< ohm
};

/// The network of `network` (its elements and Qs, at its F) with the load
/// impedance `load` and the source `src`.
loaded_network loaded_at_f(const design_result& network, const cplx& load, const drive_source& src);

/// The two sources of the ratings for a network: the design's EMF behind
/// Rin, and the EMF behind 10 Rin that puts the design's input power into
/// the network with the matched load.
struct rating_sources {
  drive_source Rin;    ///< the U drive
  drive_source Rin10;  ///< the I drive, scaled
};

/// The sources of `network`.
rating_sources sources_of(const design_result& network);

/// The load of SWR `swr` against Rload whose reflection has the angle
/// `phase_deg`: Rload (1 + G) / (1 - G), |G| = (swr - 1)/(swr + 1).
cplx load_at(double Rload, double swr, double phase_deg);

/// The worst cases over every phase for loads of SWR swr (1 < swr <= 10):
/// the true maxima over the continuous phase, a fine scan refined.
/// `network` is a design or an as-built network (its result), not retuned.
/// Throws std::invalid_argument for any other SWR (NaN and infinity too).
mismatch_ratings ratings(const design_result& network, double swr);

}  // namespace pinet
