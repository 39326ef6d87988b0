/// \file
/// Figures of a finished design beyond the results screen: what the
/// command-line designer and the web page show next to it.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "pinet/result.h"

namespace pinet {

/// The two edges of a band, Hz.
struct band_edges {
  double low = 0;   ///< lower edge, Hz
  double high = 0;  ///< upper edge, Hz

  /// The band's width, Hz: the figure every front end shows.
  double width() const { return high - low; }
};

/// Something a user of the figures should know about.
enum class warning {
  qn1_raised,      ///< the Pi section synthesis raised Qn1 (design_result::Qn1)
  input_mismatch,  ///< S11 at F above 0.05: the network does not match Rin
  no_band_U,       ///< the U response has no band with both edges inside its sweep range
  no_band_I,       ///< the I response likewise
  no_band_S11,     ///< S11 likewise
};

/// Every warning, in the order of the enum.
inline constexpr warning kEveryWarning[] = {warning::qn1_raised, warning::input_mismatch,
                                            warning::no_band_U, warning::no_band_I,
                                            warning::no_band_S11};

/// A stable name for data: "qn1_raised", "input_mismatch", "no_band_U", ...
std::string_view warning_code(warning w);

/// The figures of a finished design beyond the results screen.
struct design_extras {
  /// Peak voltage (sqrt(2) times rms) across each element with its loss
  /// resistance at F, source Rin; C1, L1, C2, L2 (element_index), V.
  per_element<double> peak_voltage{};

  double SWR = 0;             ///< at the input, from S11 at F
  double return_loss_dB = 0;  ///< -20*log10(S11); infinite for a perfect match

  /// Third-harmonic suppression, 20*log10(|V_load(F)|/|V_load(3F)|), dB, with
  /// the source resistance Rin (the U drive), in double precision.
  double KF3_U = 0;
  /// The same with the source resistance 10*Rin (the I drive).
  double KF3_I = 0;

  // The bands of the sweeps with their edges found on the continuous
  // response; none where the band does not exist or reaches an end of its
  // sweep range.
  std::optional<band_edges> exact_U;    ///< within 1 dB of V_load, around F
  std::optional<band_edges> exact_I;    ///< within 1 dB of the maximum, around it
  std::optional<band_edges> exact_S11;  ///< S11 below 0.1, around F

  std::vector<warning> warnings;  ///< in the order of the enum
};

/// The extras of a finished design (of design() or design_unchecked()).
design_extras extras(const design_result& d);

}  // namespace pinet
