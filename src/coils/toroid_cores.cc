#include <array>
#include <cmath>
#include <numbers>

#include "pinet/coils.h"

namespace pinet {

namespace {

constexpr double kInch = 0.0254;
constexpr double kMHz = 1e6;

// AL in uH per 100 turns (iron powder) or mH per 1000 turns (ferrite), as
// the makers publish it, to H per turn squared.
constexpr double uH_per_100_turns(double al) {
  return al * 1e-10;
}
constexpr double mH_per_1000_turns(double al) {
  return al * 1e-9;
}

constexpr coil_core iron(std::string_view name, double al, double od, double id, double h,
                         double f_low, double f_high) {
  return {name,         uH_per_100_turns(al), od * kInch, id * kInch, h * kInch,
          f_low * kMHz, f_high * kMHz,        0.1,        false};
}

constexpr coil_core ferrite(std::string_view name, double al, double od, double id, double h,
                            double f_low, double f_high) {
  return {name,         mH_per_1000_turns(al), od * kInch, id * kInch, h * kInch,
          f_low * kMHz, f_high * kMHz,         0.2,        true};
}

// Iron-powder toroids of Micrometals' carbonyl mixes 2 (red, mu 10, 0.25 to
// 10 MHz) and 6 (yellow, mu 8.5, 2 to 30 MHz), sold by Amidon under these
// names: AL and dimensions (outer, inner diameter, height, inches) from the
// makers' catalogues. Two ferrite cores (Fair-Rite mixes 43 and 61) are here
// only so that naming one brings its warning.
constexpr std::array<coil_core, 21> kCores = {
    iron("T-50-2", 49, 0.500, 0.303, 0.190, 0.25, 10),
    iron("T-68-2", 57, 0.690, 0.370, 0.190, 0.25, 10),
    iron("T-80-2", 55, 0.795, 0.495, 0.250, 0.25, 10),
    iron("T-94-2", 84, 0.942, 0.560, 0.312, 0.25, 10),
    iron("T-106-2", 135, 1.060, 0.570, 0.437, 0.25, 10),
    iron("T-130-2", 110, 1.300, 0.780, 0.437, 0.25, 10),
    iron("T-157-2", 140, 1.570, 0.950, 0.570, 0.25, 10),
    iron("T-184-2", 240, 1.840, 0.950, 0.710, 0.25, 10),
    iron("T-200-2", 120, 2.000, 1.250, 0.550, 0.25, 10),
    iron("T-200A-2", 218, 2.000, 1.250, 1.000, 0.25, 10),
    iron("T-50-6", 40, 0.500, 0.303, 0.190, 2, 30),
    iron("T-68-6", 47, 0.690, 0.370, 0.190, 2, 30),
    iron("T-80-6", 45, 0.795, 0.495, 0.250, 2, 30),
    iron("T-94-6", 70, 0.942, 0.560, 0.312, 2, 30),
    iron("T-106-6", 116, 1.060, 0.570, 0.437, 2, 30),
    iron("T-130-6", 96, 1.300, 0.780, 0.437, 2, 30),
    iron("T-157-6", 115, 1.570, 0.950, 0.570, 2, 30),
    iron("T-184-6", 195, 1.840, 0.950, 0.710, 2, 30),
    iron("T-200-6", 100, 2.000, 1.250, 0.550, 2, 30),
    ferrite("FT-240-43", 1075, 2.400, 1.400, 0.500, 0.01, 1),
    ferrite("FT-240-61", 171, 2.400, 1.400, 0.500, 0.2, 10),
};

// Amidon's recommended operating limits of the AC flux density in its
// toroids, to keep their heating low (the iron-powder catalogue's guide:
// "at 7 MHz not more than 57 gauss"): frequency (MHz) and gauss.
constexpr std::array<double, 6> kLimitMHz = {0.1, 1, 7, 14, 21, 28};
constexpr std::array<double, 6> kLimitGauss = {250, 150, 57, 42, 36, 30};
constexpr double kGauss = 1e-4;

}  // namespace

std::span<const coil_core> coil_cores() {
  return kCores;
}

const coil_core* find_coil_core(std::string_view name) {
  for (const coil_core& core : kCores) {
    if (core.name == name) return &core;
  }
  return nullptr;
}

double core_area(const coil_core& core) {
  return (core.outer_diameter - core.inner_diameter) / 2 * core.height;
}

double flux_density_limit(double f) {
  const double mhz = f / kMHz;
  if (mhz <= kLimitMHz.front()) return kLimitGauss.front() * kGauss;
  std::size_t i = 0;
  while (i + 2 < kLimitMHz.size() && mhz > kLimitMHz[i + 1]) ++i;
  // Log-log between i and i + 1; past the last point along the last slope.
  const double slope =
      std::log(kLimitGauss[i + 1] / kLimitGauss[i]) / std::log(kLimitMHz[i + 1] / kLimitMHz[i]);
  return kLimitGauss[i] * std::pow(mhz / kLimitMHz[i], slope) * kGauss;
}

}  // namespace pinet
