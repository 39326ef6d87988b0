#include <cmath>

#include "pinet/amplifier.h"

namespace pinet {

namespace {

constexpr double kLightSpeed = 299792458;

// Kandoian and Sichak's velocity factor of the wave along a helix of
// diameter D and pitch p at the free-space wavelength lambda.
double velocity_factor(double D, double p, double lambda) {
  return 1 / std::sqrt(1 + 20 * std::pow(D / p, 2.5) * std::sqrt(D / lambda));
}

}  // namespace

double helix_series_resonance(double mean_diameter, double pitch, double length) {
  // The winding grounded at its far end (the supply's bypass) shorts its
  // near end where it is half a wavelength long: f = v(f) c / (2 length).
  // v falls as f rises, so f - v(f) c / (2 length) rises through zero once.
  const auto excess = [&](double f) {
    return f - velocity_factor(mean_diameter, pitch, kLightSpeed / f) * kLightSpeed / (2 * length);
  };
  double low = 1;
  double high = kLightSpeed / (2 * length);  // v <= 1
  for (int i = 0; i < 200 && high - low > 1e-12 * high; ++i) {
    const double mid = 0.5 * (low + high);
    (excess(mid) < 0 ? low : high) = mid;
  }
  return 0.5 * (low + high);
}

}  // namespace pinet
