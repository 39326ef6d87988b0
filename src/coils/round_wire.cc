#include <cmath>
#include <complex>
#include <numbers>

#include "pinet/coils.h"

namespace pinet {

namespace {

constexpr double kMu0 = 4e-7 * std::numbers::pi;

// ber(x) + i bei(x) = J0(x e^(3 pi i / 4)) and its derivative with respect
// to x, -e^(3 pi i / 4) J1(z), by their power series.
struct kelvin_pair {
  std::complex<double> value;
  std::complex<double> slope;
};

kelvin_pair kelvin(double x) {
  const std::complex<double> rotation = std::polar(1.0, 0.75 * std::numbers::pi);
  const std::complex<double> z = x * rotation;
  const std::complex<double> q = -z * z / 4.0;
  std::complex<double> j0_term = 1;
  std::complex<double> j1_term = z / 2.0;
  std::complex<double> j0 = j0_term;
  std::complex<double> j1 = j1_term;
  for (int k = 1; k < 200; ++k) {
    const double kd = k;
    j0_term *= q / (kd * kd);
    j1_term *= q / (kd * (kd + 1));
    j0 += j0_term;
    j1 += j1_term;
    if (std::abs(j0_term) < 1e-17 * std::abs(j0) && std::abs(j1_term) < 1e-17 * std::abs(j1)) {
      break;
    }
  }
  return {j0, -rotation * j1};
}

}  // namespace

double skin_depth(double f) {
  return std::sqrt(kCopperResistivity / (std::numbers::pi * f * kMu0));
}

double wire_ac_ratio(double d, double f) {
  const double radius_in_depths = d / 2 / skin_depth(f);
  if (radius_in_depths > 10) {
    // The thick wire: r/(2 delta) + 1/4 + 3 delta/(32 r).
    return radius_in_depths / 2 + 0.25 + 3 / (32 * radius_in_depths);
  }
  // The exact internal impedance of a round wire (Ramo, Whinnery and Van
  // Duzer, Fields and Waves, 5.7): R/Rdc = (x/2) Im(conj(B) B')/|B'|^2 with
  // B = ber x + i bei x and x = sqrt(2) r / delta.
  const double x = std::numbers::sqrt2 * radius_in_depths;
  if (x < 1e-4) return 1;  // DC: the series' slope vanishes
  const kelvin_pair b = kelvin(x);
  return x / 2 * std::imag(std::conj(b.value) * b.slope) / std::norm(b.slope);
}

double wall_ratio(const conductor& c, double f) {
  if (c.kind != conductor_kind::tube) return 1;
  // Re[(1 + j) coth((1 + j) x)] = (sinh 2x + sin 2x) / (cosh 2x - cos 2x).
  const double two_x = 2 * c.wall / skin_depth(f);
  if (two_x > 40) return 1;  // within 1e-17 of it
  return (std::sinh(two_x) + std::sin(two_x)) / (std::cosh(two_x) - std::cos(two_x));
}

double conductor_resistance(const conductor& c, double f) {
  const double d = c.diameter;
  const double r_dc = kCopperResistivity / (std::numbers::pi * d * d / 4);
  return r_dc * wire_ac_ratio(d, f) * wall_ratio(c, f);
}

double wire_capacity(double d, double f, double J) {
  const double area = std::numbers::pi * d * d / 4;
  return J * area / std::sqrt(wire_ac_ratio(d, f));
}

}  // namespace pinet
