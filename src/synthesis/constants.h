#pragma once

namespace pinet {

// 2*pi exactly as every formula of the calculation takes it.
inline constexpr double kTwoPi = 6.283185307179586;

// Unloaded Q of every capacitor.
inline constexpr double kCapacitorQ = 10000.0;

}  // namespace pinet
