/// \file
/// The finished network of one design as files that other tools read: an
/// ngspice netlist, Touchstone S-parameters and a table of the frequency
/// response. Each export is returned as text, so that any front end can write
/// it or offer it for download.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "pinet/result.h"

namespace pinet {

/// A linear frequency sweep: `points` frequencies from start to stop, Hz.
/// With a step above 0, point i is exactly anchor + (i - anchor_index)*step,
/// so that the anchor itself is a point; otherwise start + i*(stop -
/// start)/(points - 1), the last one exactly stop.
struct sweep_range {
  double start = 0;      ///< first frequency, Hz
  double stop = 0;       ///< last frequency, Hz
  int points = 0;        ///< number of frequencies, at least 2
  double anchor = 0;     ///< a frequency that is a point of the sweep, Hz (with step)
  int anchor_index = 0;  ///< the anchor's point
  double step = 0;       ///< Hz between points where above 0
};

/// The most points parse_sweep() accepts.
inline constexpr int kMaxSweepPoints = 100000;

/// 0.1*F to 3.5*F, the second and third harmonics included, in steps of
/// 0.001*F: 3401 points, point 900 exactly F.
sweep_range default_sweep(double F);

/// "START:STOP:POINTS" with START and STOP in units of hz_per_unit Hz (1 for
/// Hz, 1000000 for MHz). Throws std::invalid_argument, saying what is wrong,
/// unless 0 < START < STOP (both finite) and 2 <= POINTS <= kMaxSweepPoints.
sweep_range parse_sweep(std::string_view text, double hz_per_unit = 1);

/// Frequency i (0 ... points-1) of the sweep, Hz (see sweep_range).
double sweep_frequency(const sweep_range& sweep, int i);

/// What drives and loads the netlist where it is not the design's own
/// circuit: another source (an EMF behind a resistance), another load.
struct spice_circuit {
  /// The EMF, V rms with its phase, and the resistance behind it, ohm;
  /// without them the design's EMF E behind Rin.
  std::optional<cplx> source_E;
  std::optional<double> source_R;  ///< ohm
  /// The load's impedance at F, written as a resistance in series with the
  /// inductance or capacitance of that reactance at F; without it Rload.
  std::optional<cplx> load_at_F;
};

/// An ngspice netlist of the network: the EMF E (with its phase) behind
/// Rs = Rin, the four elements with their frequency-following losses, the load
/// (or the source and load of `circuit`). A comment header records the inputs
/// and the figures at F; its .control block prints the node voltages at F and
/// 2F and, given a sweep, over it.
std::string spice_netlist(const design_result& d,
                          const std::optional<sweep_range>& sweep = std::nullopt,
                          const spice_circuit& circuit = {});

/// Touchstone 1.1 S-parameters of the two-port (port 1 the input, port 2 the
/// load) over the sweep, both ports referred to z0 ohm. Throws
/// std::invalid_argument unless z0 is positive and finite.
std::string touchstone(const design_result& d, const sweep_range& sweep, double z0 = 50);

/// The frequency response over the sweep as CSV (RFC 4180): per frequency
/// |S11| against Rin, the U and I response levels and Zin.
std::string sweep_csv(const design_result& d, const sweep_range& sweep);

}  // namespace pinet
