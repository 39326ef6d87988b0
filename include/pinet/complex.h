/// \file
/// Complex arithmetic of the network calculation.
///
/// We do our own few operations instead of std::complex: its division and
/// multiplication go through library routines with special-value handling
/// whose results may differ between platforms, and the figures must come out
/// bit for bit the same in every build.
#pragma once

#include <cmath>

namespace pinet {

/// A complex number with the few operations the calculation needs.
template <typename T>
struct basic_complex {
  T re = 0;  ///< real part
  T im = 0;  ///< imaginary part
};

/// The complex numbers of every figure: impedances in ohm, voltages in V and
/// currents in A (rms).
using cplx = basic_complex<double>;

/// Sum.
template <typename T>
constexpr basic_complex<T> operator+(basic_complex<T> a, basic_complex<T> b) {
  return {a.re + b.re, a.im + b.im};
}

/// Difference.
template <typename T>
constexpr basic_complex<T> operator-(basic_complex<T> a, basic_complex<T> b) {
  return {a.re - b.re, a.im - b.im};
}

/// Product, without special handling of infinities.
template <typename T>
constexpr basic_complex<T> operator*(basic_complex<T> a, basic_complex<T> b) {
  return {a.re * b.re - a.im * b.im, a.re * b.im + a.im * b.re};
}

/// Complex conjugate.
template <typename T>
constexpr basic_complex<T> conj(basic_complex<T> a) {
  return {a.re, -a.im};
}

/// Smith's division: scales by the larger part of the divisor so that no
/// intermediate square of it can overflow. Ties take the second branch.
/// There is deliberately no guard against a zero divisor.
template <typename T>
constexpr basic_complex<T> operator/(basic_complex<T> n, basic_complex<T> d) {
  if (std::abs(d.im) > std::abs(d.re)) {
    const T r = d.re / d.im;
    const T den = d.re * r + d.im;
    return {(n.re * r + n.im) / den, (n.im * r - n.re) / den};
  }
  const T r = d.im / d.re;
  const T den = d.im * r + d.re;
  return {(n.re + n.im * r) / den, (n.im - n.re * r) / den};
}

/// Magnitude without intermediate overflow.
template <typename T>
T abs(basic_complex<T> a) {
  return std::hypot(a.re, a.im);
}

}  // namespace pinet
