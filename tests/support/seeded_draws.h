// Random numbers that are the same with every standard library: the raw
// output of mt19937_64 is fixed by the standard, its distributions are not.
#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <random>

namespace pinet::testing {

struct seeded_draws {
  explicit seeded_draws(std::uint64_t seed) : engine(seed) {}

  // [0, 1), in steps of 2^-53.
  double unit() { return static_cast<double>(engine() >> 11) * 0x1.0p-53; }
  double uniform(double low, double high) { return low + (high - low) * unit(); }
  double log_uniform(double low, double high) { return low * std::pow(high / low, unit()); }
  bool chance(double p) { return unit() < p; }
  template <typename T, std::size_t N>
  const T& pick(const std::array<T, N>& items) {
    return items[static_cast<std::size_t>(unit() * N)];
  }

  std::mt19937_64 engine;
};

}  // namespace pinet::testing
