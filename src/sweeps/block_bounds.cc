#include "sweeps/block_bounds.h"

#include <algorithm>
#include <cmath>

namespace pinet {

namespace {

constexpr double kUnit = 0x1p-53;  // unit roundoff of double

// One endpoint moved outwards by at least one unit in the last place: |x|
// 2^-51 is at least two units in the last place of a normal x, so the
// rounded difference is below x by at least one; the absolute term covers
// zero and subnormals. An infinity becomes NaN, which every decision below
// treats as "no bound".
double span_down(double x) {
  return x - (std::abs(x) * 0x1p-51 + 0x1p-1022);
}
double span_up(double x) {
  return x + (std::abs(x) * 0x1p-51 + 0x1p-1022);
}

// Interval operations: each encloses the exact result for every pair of
// operands within the spans. The endpoints are computed in round to nearest
// and then moved outwards, which covers the half unit of their rounding.
span add(span a, span b) {
  return {span_down(a.lo + b.lo), span_up(a.hi + b.hi)};
}

span square(span a) {
  const double l = a.lo * a.lo, h = a.hi * a.hi;
  if (a.lo >= 0) return {span_down(l), span_up(h)};
  if (a.hi <= 0) return {span_down(h), span_up(l)};
  return {0, span_up(std::max(l, h))};
}

// a / n for n.lo > 0.
span divide_by_positive(span a, span n) {
  const double lo = a.lo >= 0 ? a.lo / n.hi : a.lo / n.lo;
  const double hi = a.hi >= 0 ? a.hi / n.lo : a.hi / n.hi;
  return {span_down(lo), span_up(hi)};
}

span negate(span a) {
  return {-a.hi, -a.lo};
}

double largest_magnitude(span a) {
  return std::max(std::abs(a.lo), std::abs(a.hi));
}

// The range in which the error bounds of the parallel combination hold with
// room to spare: no product of two parts can overflow or lose its relative
// accuracy to underflow.
bool in_working_range(const complex_span& z) {
  const double m = largest_magnitude(z.re) + largest_magnitude(z.im);
  return m <= 1e60;
}

// 1/z = conj(z)/|z|^2 for every z in the span; none when |z| may be below
// 1e-60 (or the span holds zero).
bool invert(const complex_span& z, complex_span& out) {
  const span n = add(square(z.re), square(z.im));
  if (!(n.lo > 1e-120) || !in_working_range(z)) return false;
  out = {divide_by_positive(z.re, n), negate(divide_by_positive(z.im, n))};
  return true;
}

// Encloses parallel_rounded_to_single(z1, z2) as computed for every z1, z2
// within the spans.
//
// The exact z1*z2/(z1 + z2) is 1/(1/z1 + 1/z2), enclosed here in that form,
// which suffers less from the spans' dependence on the same frequency. The
// computed value differs from the exact one of the same operands:
// - the product's parts, a*c - b*d and a*d + b*c, each err by at most
//   3u(|ac| + |bd|) <= 3u|z1||z2|, so the product errs by at most
//   3*sqrt(2)*u times its magnitude; the sum's parts by u of themselves;
// - Smith's division of n by d (the larger part p of d, r = q/p with
//   |r| <= 1, den = q*r + p without cancellation since q*r has p's sign)
//   errs in each part by at most 3u(|n_re| + |n_im|)/|den| + 4u|part|
//   <= (3*sqrt(2) + 4)u|n/d|, as |den| = |d|^2/|p| >= |d|.
// Together each part errs by less than 16u|z1 z2/(z1 + z2)| to first order;
// 64u leaves room for the second-order terms. Rounding a part x to single
// precision moves it by at most 2^-24|x|, or 2^-150 below the normal floats.
bool parallel_span(const complex_span& z1, const complex_span& z2, complex_span& out) {
  complex_span y1, y2, p;
  if (!invert(z1, y1) || !invert(z2, y2)) return false;
  if (!invert({add(y1.re, y2.re), add(y1.im, y2.im)}, p)) return false;
  const double computed = 64 * kUnit * (largest_magnitude(p.re) + largest_magnitude(p.im));
  const auto widen = [computed](span a) {
    const span d{span_down(a.lo - computed), span_up(a.hi + computed)};
    return span{span_down(d.lo - std::abs(d.lo) * 0x1p-24 - 0x1p-149),
                span_up(d.hi + std::abs(d.hi) * 0x1p-24 + 0x1p-149)};
  };
  out = {widen(p.re), widen(p.im)};
  // Beyond the floats the rounding overflows to infinity.
  return largest_magnitude(out.re) + largest_magnitude(out.im) < 1e37;
}

// The span between the values at the two ends of a monotone quantity.
span between(double a, double b) {
  return {std::min(a, b), std::max(a, b)};
}

complex_span between(cplx a, cplx b) {
  return {between(a.re, b.re), between(a.im, b.im)};
}

// The smallest and largest |x| over a span.
double smallest_magnitude(span a) {
  if (a.lo <= 0 && a.hi >= 0) return 0;
  return std::min(std::abs(a.lo), std::abs(a.hi));
}

// x*x + y*y as computed, at the extremes of |x| and |y|: monotone in both.
span squared_magnitude_over(span x, span y) {
  const double xl = smallest_magnitude(x), yl = smallest_magnitude(y);
  const double xh = largest_magnitude(x), yh = largest_magnitude(y);
  return {xl * xl + yl * yl, xh * xh + yh * yh};
}

bool in_safe_range(span a) {
  return a.lo >= 1e-280 && a.hi <= 1e280;
}

}  // namespace

side_spans bound_input_sides(const element_values& v, double fa, double fb, double Rload) {
  // Every part of every element impedance, and of Za, is a monotone chain of
  // correctly rounded operations on f (w = 2*pi*f, 1/(w*C), w*L, x/Q,
  // Rload + x): its computed values over the block lie between those at the
  // two ends, computed by the same operations as the kernels'.
  const element_impedances a = elements_at_frequency(v, fa);
  const element_impedances b = elements_at_frequency(v, fb);
  side_spans s;
  s.Za = between(cplx{Rload, 0.0} + a.L2, cplx{Rload, 0.0} + b.L2);
  if (!parallel_span(s.Za, between(a.C2, b.C2), s.Zb)) return s;
  // A sum of two parts is monotone in each.
  const complex_span l1 = between(a.L1, b.L1);
  s.Zc = {add(s.Zb.re, l1.re), add(s.Zb.im, l1.im)};
  if (!parallel_span(s.Zc, between(a.C1, b.C1), s.Zin)) return s;
  s.ok = true;
  return s;
}

span bound_load_voltage_squared(const side_spans& s, double e2, double rs, double Rload) {
  if (!s.ok) return {0, 0};
  // The factors as load_voltages_squared forms them, each monotone in the
  // magnitudes of its parts; rs + zin_re is monotone in zin_re, and
  // 0.0 + zin_im is zin_im.
  const span f0{e2, e2};
  const span f1 = squared_magnitude_over(s.Zin.re, s.Zin.im);
  const span f2 = squared_magnitude_over(s.Zb.re, s.Zb.im);
  const double r2 = Rload * Rload;
  const span f3{r2, r2};
  const span f4 = squared_magnitude_over({rs + s.Zin.re.lo, rs + s.Zin.re.hi}, s.Zin.im);
  const span f5 = squared_magnitude_over(s.Zc.re, s.Zc.im);
  const span f6 = squared_magnitude_over(s.Za.re, s.Za.im);
  for (const span f : {f0, f1, f2, f3, f4, f5, f6}) {
    if (!in_safe_range(f)) return {0, 0};
  }
  // The quotient of positive products in the kernel's order, monotone
  // increasing in f0..f3 and decreasing in f4..f6.
  const span m2{(f0.lo * f1.lo * f2.lo * f3.lo) / (f4.hi * f5.hi * f6.hi),
                (f0.hi * f1.hi * f2.hi * f3.hi) / (f4.lo * f5.lo * f6.lo)};
  if (!in_safe_range(m2)) return {0, 0};
  return m2;
}

double response_stand_in_over(span m2, const response_screen& screen) {
  if (!screen.usable || !in_safe_range(m2)) return response_screen::kUndecided;
  const response_screen& s = screen;
  if (m2.hi < s.out_low || m2.lo > s.out_high) return response_screen::kOutOfBand;
  if (m2.lo > s.in_low && m2.hi < s.in_high && (m2.hi < s.zero_low || m2.lo > s.zero_high)) {
    return response_screen::kInBand;
  }
  return response_screen::kUndecided;
}

double s11_stand_in_over(const side_spans& s, const s11_screen& screen, double rin) {
  if (!s.ok) return s11_screen::kUndecided;
  // rin - zin_re falls and rin + zin_re rises with zin_re; the squares'
  // sums are monotone in the parts' magnitudes, and below*s2, above*s2 in
  // s2.
  const span d2 = squared_magnitude_over({rin - s.Zin.re.hi, rin - s.Zin.re.lo}, s.Zin.im);
  const span s2 = squared_magnitude_over({rin + s.Zin.re.lo, rin + s.Zin.re.hi}, s.Zin.im);
  if (!in_safe_range(d2) || !in_safe_range(s2)) return s11_screen::kUndecided;
  if (d2.hi < screen.below * s2.lo) return s11_screen::kBelow;
  if (d2.lo > screen.above * s2.hi) return s11_screen::kAbove;
  return s11_screen::kUndecided;
}

}  // namespace pinet
