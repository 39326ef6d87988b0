#include "sweeps/block_bounds.h"

#include <algorithm>
#include <cmath>

#include "synthesis/constants.h"

namespace pinet {

namespace {

constexpr double kUnit = 0x1p-53;  // unit roundoff of double
constexpr int kPasses = 2;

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
bool parallel_span(const complex_span& z1, const complex_span& z2, complex_span& out,
                   complex_span& y1, complex_span& y2) {
  complex_span p;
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

span multiply(span a, span b) {
  const double p[4] = {a.lo * b.lo, a.lo * b.hi, a.hi * b.lo, a.hi * b.hi};
  return {span_down(std::min({p[0], p[1], p[2], p[3]})),
          span_up(std::max({p[0], p[1], p[2], p[3]}))};
}

complex_span add(const complex_span& a, const complex_span& b) {
  return {add(a.re, b.re), add(a.im, b.im)};
}

complex_span multiply(const complex_span& a, const complex_span& b) {
  return {add(multiply(a.re, b.re), negate(multiply(a.im, b.im))),
          add(multiply(a.re, b.im), multiply(a.im, b.re))};
}

complex_span scale(const complex_span& a, span b) {
  return {multiply(a.re, b), multiply(a.im, b)};
}

complex_span point(cplx z) {
  return {{z.re, z.re}, {z.im, z.im}};
}

// |z| <= magnitude_above(z) over the span.
double magnitude_above(const complex_span& z) {
  return span_up(largest_magnitude(z.re) + largest_magnitude(z.im));
}

complex_span widened(const complex_span& z, double by) {
  return {{span_down(z.re.lo - by), span_up(z.re.hi + by)},
          {span_down(z.im.lo - by), span_up(z.im.hi + by)}};
}

span intersect(span a, span b) {
  return {std::max(a.lo, b.lo), std::min(a.hi, b.hi)};
}

complex_span intersect(const complex_span& a, const complex_span& b) {
  return {intersect(a.re, b.re), intersect(a.im, b.im)};
}

// An element's span over the block, widened by 8u of its size so that it
// holds the exact impedance (w = kTwoPi*f without rounding) as well as the
// computed one, which differs from it by at most 5u in each part.
complex_span element_span(cplx a, cplx b) {
  const complex_span z = between(a, b);
  return widened(z, 8 * kUnit * magnitude_above(z));
}

// The derivative in f of an inductor's impedance, w*L*(1/Q + j): constant.
complex_span inductor_slope(double L, double Q) {
  const span k = {span_down(kTwoPi * L), span_up(kTwoPi * L)};
  return {divide_by_positive(k, {Q, Q}), k};
}

// The derivative in f of a capacitor's impedance x*(1/Qc - j), x =
// 1/(w*C): -(x/f)*(1/Qc - j), x/f = 1/(kTwoPi*f^2*C) over [fa, fb].
complex_span capacitor_slope(double C, double fa, double fb) {
  const span one{1, 1};
  const span x_over_f = divide_by_positive(
      one, multiply(multiply(span{fb, fb}, span{fb, fb}), span{kTwoPi * C, kTwoPi * C}));
  const span x_over_f_low = divide_by_positive(
      one, multiply(multiply(span{fa, fa}, span{fa, fa}), span{kTwoPi * C, kTwoPi * C}));
  const span k{x_over_f.lo, x_over_f_low.hi};
  return {negate(divide_by_positive(k, {kCapacitorQ, kCapacitorQ})), k};
}

// How far the computed parallel combination p of z1 and z2 (spans y1, y2 of
// their admittances) may lie from the exact one of the exact operands, each
// part, when the operands' parts are computed within d1 and d2 of the exact:
// - the operands' errors: perturbing z1 by d moves z1*z2/(z1 + z2) by
//   d*z2^2/((z1 + z2)(z1 + z2 + d)), at most 1.0011|d||p/z1|^2 while |d| is
//   below 1e-3 |z1 + z2| (checked; |z1 + z2| = |z1||z2|/|p|); the same for
//   z2; twice that for the second-order terms;
// - the double-precision formula itself: 64u|p| (see parallel_span);
// - the rounding to single precision: 2^-24 of the part, or 2^-150.
// Negative when the perturbation is too large for the bound.
double parallel_error(const complex_span& p, const complex_span& y1, const complex_span& y2,
                      double d1, double d2) {
  const double mp = magnitude_above(p), m1 = magnitude_above(y1), m2 = magnitude_above(y2);
  const double smallest_sum = 1 / (m1 * m2 * mp);
  const double n1 = 1.5 * d1, n2 = 1.5 * d2;  // |d| <= sqrt(2) * part bound
  if (!(n1 <= 1e-3 * smallest_sum && n2 <= 1e-3 * smallest_sum)) return -1;
  const double operands = 2 * 1.0011 * mp * mp * (n1 * m1 * m1 + n2 * m2 * m2);
  return span_up(operands + 64 * kUnit * mp + 0x1.0002p-24 * mp + 0x1p-149);
}

// Tightens the enclosure z of a side over the block by the mean value
// theorem: the exact side is its value at fc plus its derivative over the
// block, slope, times f - fc; the computed side lies within error of the
// exact at every f, so within 2*error of the computed one at fc, at_fc.
complex_span mean_value_span(const complex_span& z, cplx at_fc, const complex_span& slope,
                             span offset, double error) {
  const complex_span mv = widened(add(point(at_fc), scale(slope, offset)), 2 * error);
  return intersect(z, mv);
}

// The smallest |z| over a span, or 0.
double magnitude_below(const complex_span& z) {
  const double x = smallest_magnitude(z.re), y = smallest_magnitude(z.im);
  return span_down(std::max(x, y));
}

// The relative error of a squared magnitude whose side's parts lie within
// error of the exact ones, against the exact one: |d| <= 1.5 error, twice
// that relative for the square.
double relative_error(double error, double smallest) {
  return smallest > 0 ? 3 * error / smallest : 1.0;
}

// The parts of mean_value_m2 that hold for every source resistance.
void form_level_parts(side_spans& s) {
  complex_span y_b, y_c, y_a;
  if (!invert(s.exact_Zin, s.y_in) || !invert(s.exact_Zb, y_b) || !invert(s.exact_Zc, y_c) ||
      !invert(s.exact_Za, y_a)) {
    return;
  }
  const complex_span falling = add(multiply(s.dZc, y_c), multiply(s.dZa, y_a));
  s.dlnT_rest = add(multiply(s.dZb, y_b), {negate(falling.re), negate(falling.im)});
  s.relative_rest = relative_error(s.Zin_error, magnitude_below(s.exact_Zin)) +
                    relative_error(s.Zb_error, magnitude_below(s.exact_Zb)) +
                    relative_error(s.Zc_error, magnitude_below(s.exact_Zc)) +
                    relative_error(s.Za_error, magnitude_below(s.exact_Za)) + 20 * kUnit;
  s.levels = true;
}

// m2 over a stretch by the mean value theorem on its logarithm. The exact
// load voltage is E*T(f) with T = Zin/(rs + Zin) * Zb/Zc * Rload/Za, so
//   d ln m2/df = 2 Re(dZin/Zin - dZin/(rs + Zin) + dZb/Zb - dZc/Zc - dZa/Za)
// and m2(f) = m2(fc) exp(slope (f - fc)). The computed m2 lies within a
// relative error of the exact at every f: each part of a side within its
// error, so each squared magnitude within 2*1.5*error/|side| (and its
// square), and the products and quotient within 20u. Falls back to the
// plain span.
span mean_value_m2(const side_spans& s, double e2, double rs, double Rload, span plain) {
  if (!s.levels) return plain;
  const complex_span rs_plus_zin = {add({rs, rs}, s.exact_Zin.re), s.exact_Zin.im};
  complex_span y_rs_in;
  if (!invert(rs_plus_zin, y_rs_in)) return plain;
  const complex_span dlnT =
      add(multiply(s.dZin, add(s.y_in, {negate(y_rs_in.re), negate(y_rs_in.im)})), s.dlnT_rest);
  const span exponent = multiply(add(dlnT.re, dlnT.re), s.offset);
  if (!(std::abs(exponent.lo) < 1 && std::abs(exponent.hi) < 1)) return plain;
  const double rs_in_smallest = magnitude_below(rs_plus_zin);
  const double r = s.relative_rest + relative_error(s.Zin_error, rs_in_smallest);
  if (!(r < 1e-3)) return plain;
  const double both = 2.01 * r;  // the error at fc and at f, with its square
  const double m2_fc = load_voltage_squared(s.at_fc, e2, rs, Rload);
  if (m2_fc == 0) return plain;
  // exp to within a few units in the last place; 1e-12 more covers it.
  const double low = m2_fc * std::exp(exponent.lo) * (1 - both - 1e-12);
  const double high = m2_fc * std::exp(exponent.hi) * (1 + both + 1e-12);
  return {span_down(low), span_up(high)};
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
  s.Za = element_span(cplx{Rload, 0.0} + a.L2, cplx{Rload, 0.0} + b.L2);
  const complex_span c2 = element_span(a.C2, b.C2), l1 = element_span(a.L1, b.L1),
                     c1 = element_span(a.C1, b.C1);
  // The spans of the parallel combinations and the sums: each holds both the
  // exact and the computed side.
  complex_span ya, yc2, yc, yc1;
  if (!parallel_span(s.Za, c2, s.Zb, ya, yc2)) return s;
  s.Zc = add(s.Zb, l1);
  if (!parallel_span(s.Zc, c1, s.Zin, yc, yc1)) return s;
  s.ok = true;
  if (!(fa < fb)) return s;

  // Over a stretch the spans above lose much to the sides' common
  // dependence on f; the mean value theorem bounds each side by its value
  // at the middle and its slope instead, tight to second order.
  const double fc = fa + (fb - fa) / 2;
  const input_side at_fc = build_input_side(elements_at_frequency(v, fc), Rload);
  const span offset{span_down(fa - fc), span_up(fb - fc)};
  // The computed sides' distance from the exact ones, part by part.
  const double Za_error = 8 * kUnit * magnitude_above(s.Za);
  const double Zb_error = parallel_error(s.Zb, ya, yc2, Za_error, 8 * kUnit * magnitude_above(c2));
  if (Zb_error < 0) return s;
  const double Zc_error =
      span_up(Zb_error + 8 * kUnit * magnitude_above(l1) + 2 * kUnit * magnitude_above(s.Zc));
  const double Zin_error =
      parallel_error(s.Zin, yc, yc1, Zc_error, 8 * kUnit * magnitude_above(c1));
  if (Zin_error < 0) return s;

  // Slopes: d(z1 || z2) = (z1 || z2)^2 (dz1/z1^2 + dz2/z2^2). They are
  // taken over spans of the exact sides: the first pass from the plain
  // enclosures, the second from those the first pass tightened (widened by
  // the computed sides' error to hold the exact ones again), which shrinks
  // the overestimate of the slopes and so the spans once more.
  const complex_span dZa = inductor_slope(v.L2, v.Q02);
  const complex_span dC2 = capacitor_slope(v.C2, fa, fb), dC1 = capacitor_slope(v.C1, fa, fb);
  const complex_span dL1 = inductor_slope(v.L1, v.Q01);
  const complex_span dYa = multiply(dZa, multiply(ya, ya));
  const complex_span dYc2 = multiply(dC2, multiply(yc2, yc2));
  const complex_span dYc1 = multiply(dC1, multiply(yc1, yc1));
  complex_span exact_Zb = s.Zb, exact_Zin = s.Zin;
  for (int pass = 0; pass < kPasses; ++pass) {
    const complex_span dZb = multiply(multiply(exact_Zb, exact_Zb), add(dYa, dYc2));
    const complex_span dZc = add(dZb, dL1);
    s.Zb = mean_value_span(s.Zb, at_fc.Zb, dZb, offset, Zb_error);
    s.Zc = intersect(s.Zc, add(s.Zb, l1));
    s.Zc = mean_value_span(s.Zc, at_fc.Zc, dZc, offset, Zc_error);
    complex_span tighter_in;
    if (!parallel_span(s.Zc, c1, tighter_in, yc, yc1)) return s;
    s.Zin = intersect(s.Zin, tighter_in);
    const complex_span exact_Zc = widened(s.Zc, Zc_error);
    complex_span exact_yc;
    if (!invert(exact_Zc, exact_yc)) return s;
    const complex_span dZin = multiply(multiply(exact_Zin, exact_Zin),
                                       add(multiply(dZc, multiply(exact_yc, exact_yc)), dYc1));
    s.Zin = mean_value_span(s.Zin, at_fc.Zin, dZin, offset, Zin_error);
    exact_Zb = intersect(exact_Zb, widened(s.Zb, Zb_error));
    exact_Zin = intersect(exact_Zin, widened(s.Zin, Zin_error));
    if (pass == kPasses - 1) {
      s.dZb = dZb;
      s.dZc = dZc;
      s.dZin = dZin;
    }
  }
  s.slopes = true;
  s.at_fc = at_fc;
  s.offset = offset;
  s.dZa = dZa;
  s.exact_Za = s.Za;  // the element span holds both
  s.exact_Zb = exact_Zb;
  s.exact_Zc = widened(s.Zc, Zc_error);
  s.exact_Zin = exact_Zin;
  s.Za_error = Za_error;
  s.Zb_error = Zb_error;
  s.Zc_error = Zc_error;
  s.Zin_error = Zin_error;
  form_level_parts(s);
  // An empty intersection would mean a bound is wrong: take no decision.
  for (const span x : {s.Zb.re, s.Zb.im, s.Zc.re, s.Zc.im, s.Zin.re, s.Zin.im}) {
    if (!(x.lo <= x.hi)) s.ok = false;
  }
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
  return intersect(m2, mean_value_m2(s, e2, rs, Rload, m2));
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
