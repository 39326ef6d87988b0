#include "sweeps/block_bounds.h"

#include <algorithm>
#include <cmath>

#include "synthesis/constants.h"

namespace pinet {

namespace {

constexpr double kUnit = 0x1p-53;  // unit roundoff of double

// A bound moved outwards by a relative 1e-13: each bound below is formed by
// at most a few tens of correctly rounded operations (and hypot, exp and
// sqrt within an ulp) from bounds already moved, so this covers its
// rounding many times over. The absolute term covers zero and subnormals.
double above(double x) {
  return x + std::abs(x) * 1e-13 + 0x1p-1022;
}
double below(double x) {
  return x - std::abs(x) * 1e-13 - 0x1p-1022;
}

// a - b from bounds below a and above b, as a bound below.
double below_difference(double a_low, double b_high) {
  return below(below(a_low) - above(b_high));
}

// |z| within two units in the last place: the sides' parts lie far inside
// the range where their squares neither overflow nor underflow (their
// bounds are checked against 1e37 and their squares' against 1e-280).
// exp(-a) and exp(a) bounded below and above, a >= 0: 1 - a <= exp(-a), and
// exp(a) <= 1 + a + a^2 while a <= 1.
double exp_below(double a) {
  return a <= 1 ? 1 - a : std::exp(-a) * (1 - 1e-13);
}
double exp_above(double a) {
  return a <= 1 ? 1 + a + a * a : std::exp(a) * (1 + 1e-13);
}

double magnitude(cplx z) {
  return std::sqrt(z.re * z.re + z.im * z.im);
}

double hypot_of(double x, double y) {
  return std::sqrt(x * x + y * y);
}

span between(double a, double b) {
  return {std::min(a, b), std::max(a, b)};
}

complex_span between(cplx a, cplx b) {
  return {between(a.re, b.re), between(a.im, b.im)};
}

// The square around the disk of the given centre and radius.
[[gnu::always_inline]] inline complex_span around(cplx c, double radius) {
  return {{below(c.re - radius), above(c.re + radius)},
          {below(c.im - radius), above(c.im + radius)}};
}

// The smallest and largest |x| over a span.
double smallest_magnitude(span a) {
  if (a.lo <= 0 && a.hi >= 0) return 0;
  return std::min(std::abs(a.lo), std::abs(a.hi));
}
double largest_magnitude(span a) {
  return std::max(std::abs(a.lo), std::abs(a.hi));
}

// x*x + y*y as computed, at the extremes of |x| and |y|: monotone in both.
[[gnu::always_inline]] inline span squared_magnitude_over(span x, span y) {
  const double xl = smallest_magnitude(x), yl = smallest_magnitude(y);
  const double xh = largest_magnitude(x), yh = largest_magnitude(y);
  return {xl * xl + yl * yl, xh * xh + yh * yh};
}

bool in_safe_range(span a) {
  return a.lo >= 1e-280 && a.hi <= 1e280;
}

span intersect(span a, span b) {
  return {std::max(a.lo, b.lo), std::min(a.hi, b.hi)};
}

// An element's exact impedance over [fa, fb]: its magnitude at the two ends
// and its slope's largest magnitude. An inductor's is w*L*(1/Q + j), growing
// with f at the constant slope kTwoPi*L*q, q = sqrt(1 + 1/Q^2); a capacitor's
// x*(1/Qc - j), x = 1/(w*C), falling with f, its slope at most
// q/(kTwoPi*fa^2*C). x_high: a capacitor's largest reactance, 1/(w*C) at fa.
struct element_bound {
  double low, high, slope, curvature;  // curvature: the largest |d2Z/df2|
  double x_high;
};

element_bound inductor(double L, double Q, double fa, double fb) {
  const double root = std::sqrt(1 + 1 / (Q * Q));
  const double q = above(root), q_low = below(root);
  return {below(kTwoPi * fa * L * q_low), above(kTwoPi * fb * L * q), above(kTwoPi * L * q), 0, 0};
}

// inv_fa is 1/fa as computed.
element_bound capacitor(double C, double fa, double fb, double inv_fa) {
  const double q = above(std::sqrt(1 + 1 / (kCapacitorQ * kCapacitorQ)));
  const double x_a = 1 / (kTwoPi * fa * C);
  return {below(1 / (kTwoPi * fb * C)), above(q * x_a), above(q * x_a * inv_fa),
          above(2 * q * x_a * inv_fa * inv_fa), above(x_a)};
}

// How far each part of the computed parallel combination p of z1 and z2 may
// lie from the exact one of the exact operands, when the operands' parts are
// computed within d1 and d2 of the exact; p_high bounds |p| above,
// inv_z1_low and inv_z2_low are the reciprocals of bounds of |z1| and |z2|
// below, sum_low bounds |z1 + z2| below.
// - The operands' errors: perturbing z1 by d moves z1*z2/(z1 + z2) by
//   d*z2^2/((z1 + z2)(z1 + z2 + d)), at most 1.0011|d||p/z1|^2 while |d| is
//   below 1e-3 |z1 + z2| (checked); the same for z2; twice that covers the
//   second-order terms. |d| <= 1.5 times a bound of its parts.
// - The double-precision formula: the product's parts err by at most
//   3u|z1||z2|, the sum's by u of themselves, and Smith's division of n by d
//   (r = q/p with |r| <= 1, den = q*r + p without cancellation) by at most
//   (3*sqrt(2) + 4)u|n/d|: below 16u|p| to first order, 64u with room.
// - The rounding to single precision: 2^-24 of the part, or 2^-150.
// Negative when the operands' errors are too large for the bound.
double parallel_error(double p_high, double inv_z1_low, double inv_z2_low, double sum_low,
                      double d1, double d2) {
  const double n1 = 1.5 * d1, n2 = 1.5 * d2;
  if (!(n1 <= 1e-3 * sum_low && n2 <= 1e-3 * sum_low)) return -1;
  const double r1 = p_high * inv_z1_low, r2 = p_high * inv_z2_low;
  const double operands = 2 * 1.0011 * (n1 * r1 * r1 + n2 * r2 * r2);
  return above(operands + 64 * kUnit * p_high + 0x1.0002p-24 * p_high + 0x1p-149);
}

bool positive(double x) {
  return x > 0 && std::isfinite(x);
}

// 1/z, and 1/|z|^2, with one division.
struct inverse_of {
  cplx y;
  double inv_norm;
};

inverse_of inverse(cplx z) {
  const double r = 1 / (z.re * z.re + z.im * z.im);
  return {{z.re * r, -z.im * r}, r};
}

}  // namespace

// Divisions are most of what a bound costs, so each quantity divided by is
// inverted once and multiplied by. A product with a computed reciprocal
// differs from the quotient by a unit or two in the last place, which the
// outward move of the bound it enters (above, below) covers many times over.
side_spans bound_input_sides(const element_values& v, double fa, double fb, double Rload,
                             side_use use) {
  side_spans s;
  s.use = use;
  if (!(fa > 0 && fa <= fb && Rload > 0)) return s;
  // Za: every part is a monotone chain of correctly rounded operations on f
  // (w = kTwoPi*f, w*L, x/Q, Rload + x), so its computed values over the
  // stretch lie between those at the two ends, computed as the kernels do.
  const cplx za_a = cplx{Rload, 0.0} + elements_at_frequency(v, fa).L2;
  const cplx za_b = cplx{Rload, 0.0} + elements_at_frequency(v, fb).L2;
  s.Za = between(za_a, za_b);

  // The exact elements over the stretch.
  const double inv_fa = 1 / fa;
  const element_bound L2 = inductor(v.L2, v.Q02, fa, fb);
  const element_bound C2 = capacitor(v.C2, fa, fb, inv_fa);
  const element_bound L1 = inductor(v.L1, v.Q01, fa, fb);
  const element_bound C1 = capacitor(v.C1, fa, fb, inv_fa);
  // Za = Rload + xl2/Q2 + j*xl2, both parts growing with f.
  const double inv_q2 = 1 / v.Q02;
  const double xl2_low = below(kTwoPi * fa * v.L2), xl2_high = above(kTwoPi * fb * v.L2);
  const double xc2_low = C2.low, xc2_high = C2.x_high;
  const double za_re_low = xl2_low * inv_q2;
  s.Za_min = below(hypot_of(below(Rload + za_re_low), xl2_low));
  const double Za_max = above(hypot_of(above(Rload + xl2_high * inv_q2), xl2_high));
  // Za + C2: its real part is at least the sum of its terms' least values,
  // its imaginary part xl2 - xc2 grows with f.
  const double sum_re_low = below(Rload + za_re_low + xc2_low * (1 / kCapacitorQ));
  const double im_low = below_difference(xl2_low, xc2_high);
  const double im_high = above(above(xl2_high) - below(xc2_low));
  const double im_least = im_low > 0 ? im_low : im_high < 0 ? -im_high : 0;
  const double sum_b_low = below(hypot_of(sum_re_low, im_least));
  if (!positive(s.Za_min) || !positive(sum_b_low) || !positive(C2.low) || !positive(C1.low)) {
    return s;
  }
  const double inv_za_min = 1 / s.Za_min, inv_c2_low = 1 / C2.low, inv_c1_low = 1 / C1.low;
  const double Zb_max = above(Za_max * C2.high / sum_b_low);
  s.dZa = L2.slope;
  // d(z1 || z2) = p^2 a with |a| <= |dz1|/|z1|^2 + |dz2|/|z2|^2.
  const double a_b = s.dZa * (inv_za_min * inv_za_min) + C2.slope * (inv_c2_low * inv_c2_low);
  s.dZb = above(Zb_max * Zb_max * a_b);
  s.dZc = above(s.dZb + L1.slope);

  // The computed sides at fc, the same bits as the kernels'.
  const double fc = fa + (fb - fa) / 2;
  const element_impedances e_fc = elements_at_frequency(v, fc);
  s.at_fc = build_input_side(e_fc, Rload);
  s.half_width = above(std::max(fb - fc, fc - fa));
  const double h = s.half_width;
  const input_side& c = s.at_fc;
  const double za = magnitude(c.Za), zb = magnitude(c.Zb), zc = magnitude(c.Zc);
  const double zin = magnitude(c.Zin);

  // The computed sides' distance from the exact ones, part by part: the
  // elements' parts carry at most 5u (w, the product or quotient, x/Q), 8u
  // with room; Zc adds its own sum's rounding.
  s.Za_error = 8 * kUnit * Za_max;
  s.Zb_error =
      parallel_error(Zb_max, inv_za_min, inv_c2_low, sum_b_low, s.Za_error, 8 * kUnit * C2.high);
  if (!positive(s.Zb_error)) return s;
  const double Zc_max_sum = above(Zb_max + L1.high);
  s.Zc_error = above(s.Zb_error + 8 * kUnit * L1.high + 2 * kUnit * Zc_max_sum);

  // Computed Zb and Zc over the stretch: within slope*h of the exact at fc,
  // and twice their error (1.5 of a part bound each) of the computed.
  const double Zb_radius = above(s.dZb * h + 3 * s.Zb_error);
  const double Zc_radius = above(s.dZc * h + 3 * s.Zc_error);
  s.Zb_min = below_difference(below(zb), Zb_radius + 1.5 * s.Zb_error);
  s.Zc_min = below_difference(below(zc), Zc_radius + 1.5 * s.Zc_error);
  const double Zc_max = std::min(Zc_max_sum, above(zc + Zc_radius + 1.5 * s.Zc_error));
  // Zc + C1 at f lies within Zc's radius and C1's slope*h of their sum at
  // fc, whose computed parts carry a few units of rounding.
  const cplx sum_c = c.Zc + e_fc.C1;
  const double sum_c_low =
      below_difference(below(magnitude(sum_c)),
                       Zc_radius + 1.5 * s.Zc_error + C1.slope * h + 12 * kUnit * (C1.high + zc));
  if (!positive(s.Zb_min) || !positive(s.Zc_min) || !positive(sum_c_low)) return s;
  const double inv_zb_min = 1 / s.Zb_min, inv_zc_min = 1 / s.Zc_min;
  const double Zin_max = above(Zc_max * C1.high / sum_c_low);
  const double a_in = s.dZc * (inv_zc_min * inv_zc_min) + C1.slope * (inv_c1_low * inv_c1_low);
  s.dZin = above(Zin_max * Zin_max * a_in);
  s.Zin_error =
      parallel_error(Zin_max, inv_zc_min, inv_c1_low, sum_c_low, s.Zc_error, 8 * kUnit * C1.high);
  if (!positive(s.Zin_error)) return s;
  s.Zin_radius = above(s.dZin * h + 3 * s.Zin_error);
  s.Zin_min = below_difference(below(zin), s.Zin_radius + 1.5 * s.Zin_error);
  if (!positive(s.Zin_min)) return s;
  const double inv_zin_min = 1 / s.Zin_min;

  // Second derivatives: with d(z1 || z2) = p^2 a, a = dz1/z1^2 + dz2/z2^2,
  //   d2p = 2 p dp a + p^2 (d2z1/z1^2 - 2 dz1^2/z1^3 + d2z2/z2^2 - 2 dz2^2/z2^3).
  const double za3 = inv_za_min * inv_za_min * inv_za_min;
  const double c23 = inv_c2_low * inv_c2_low * inv_c2_low;
  s.d2Zb = above(2 * Zb_max * s.dZb * a_b +
                 Zb_max * Zb_max *
                     (2 * s.dZa * s.dZa * za3 + C2.curvature * (inv_c2_low * inv_c2_low) +
                      2 * C2.slope * C2.slope * c23));
  const double zc3 = inv_zc_min * inv_zc_min * inv_zc_min;
  const double c13 = inv_c1_low * inv_c1_low * inv_c1_low;
  s.d2Zin = above(2 * Zin_max * s.dZin * a_in +
                  Zin_max * Zin_max *
                      (s.d2Zb * (inv_zc_min * inv_zc_min) + 2 * s.dZc * s.dZc * zc3 +
                       C1.curvature * (inv_c1_low * inv_c1_low) + 2 * C1.slope * C1.slope * c13));
  // The slopes at fc from the computed sides (their error is bounded where
  // they are used).
  const cplx dza{kTwoPi * v.L2 * inv_q2, kTwoPi * v.L2};
  const cplx dzl1{kTwoPi * v.L1 / v.Q01, kTwoPi * v.L1};
  // With y = 1/z: d(z1 || z2) = p^2 (dz1 y1^2 + dz2 y2^2), and a
  // capacitor's dz y^2 = -y/f.
  const inverse_of ya = inverse(c.Za), yb = inverse(c.Zb), yc = inverse(c.Zc), yin = inverse(c.Zin);
  const cplx yc2 = inverse(e_fc.C2).y, yc1 = inverse(e_fc.C1).y;
  const double inv_fc = 1 / fc;
  const cplx per_f{-inv_fc, 0};
  const cplx dzb = c.Zb * c.Zb * (dza * ya.y * ya.y + yc2 * per_f);
  const cplx dzc = dzb + dzl1;
  s.dZin_fc = c.Zin * c.Zin * (dzc * yc.y * yc.y + yc1 * per_f);
  // The magnitudes those are sums of; 1/|z| = |z|/|z|^2.
  const double mb = zb * zb * (magnitude(dza) * ya.inv_norm + magnitude(yc2) * inv_fc);
  const double mc = mb + magnitude(dzl1);
  s.dZin_fc_sum = zin * zin * (mc * yc.inv_norm + magnitude(yc1) * inv_fc);
  const double ra = s.Za_error * inv_za_min, rb = s.Zb_error * inv_zb_min;
  const double rc = s.Zc_error * inv_zc_min, rin = s.Zin_error * inv_zin_min;
  s.delta_rest = 1.5 * std::max(std::max(ra, rb), std::max(rc, rin));
  s.Zin = around(c.Zin, s.Zin_radius);
  // Beyond the floats the rounding to single precision overflows.
  s.ok = std::isfinite(s.Zin_radius) && Zb_max < 1e37 && Zin_max < 1e37;
  if (use == side_use::reflection) return s;

  s.dlnT_rest_fc = dzb * yb.y - dzc * yc.y - dza * ya.y;
  s.dlnT_rest_fc_sum =
      mb * (zb * yb.inv_norm) + mc * (zc * yc.inv_norm) + magnitude(dza) * (za * ya.inv_norm);
  s.relative_rest = 3 * (rin + rb + rc + ra) + 20 * kUnit;
  // |d2Z|/|Z| + (|dZ|/|Z|)^2 of each side of T.
  const auto curvature = [](double d2, double d1, double inv_z) {
    return d2 * inv_z + (d1 * inv_z) * (d1 * inv_z);
  };
  s.curvature_rest =
      2 * (curvature(s.d2Zin, s.dZin, inv_zin_min) + curvature(s.d2Zb, s.dZb, inv_zb_min) +
           curvature(s.d2Zb, s.dZc, inv_zc_min) + curvature(0, s.dZa, inv_za_min));
  s.slope_rest =
      2 * (s.dZin * inv_zin_min + s.dZb * inv_zb_min + s.dZc * inv_zc_min + s.dZa * inv_za_min);
  s.inverse_Zin_fc = yin.y;
  s.sum_rest = 2 * (s.dZin_fc_sum * (zin * yin.inv_norm) + s.dlnT_rest_fc_sum);

  s.Zb = around(c.Zb, Zb_radius);
  s.Zc = around(c.Zc, Zc_radius);
  return s;
}

span bound_load_voltage_squared(const side_spans& s, double e2, double rs, double Rload) {
  if (!s.ok || s.use != side_use::load_voltage) return {0, 0};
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
  const span plain{(f0.lo * f1.lo * f2.lo * f3.lo) / (f4.hi * f5.hi * f6.hi),
                   (f0.hi * f1.hi * f2.hi * f3.hi) / (f4.lo * f5.lo * f6.lo)};
  if (!in_safe_range(plain)) return {0, 0};

  // Tighter through the logarithm g = ln m2 around the middle fc. The exact
  // load voltage is E*T(f) with T = Zin/(rs + Zin) * Zb/Zc * Rload/Za, so
  //   |g'| <= 2(|dZin|(1/|Zin| + 1/|rs + Zin|) + |dZb|/|Zb| + |dZc|/|Zc|
  //             + |dZa|/|Za|)
  // and m2(f) lies within exp(+-|g'| h) of m2(fc). The computed m2 lies
  // within a relative error of the exact at every f: a side whose parts are
  // within error of the exact is within 1.5*error, so its squared magnitude
  // within 3*error/|side|; the products and the quotient add 20u.
  const cplx rs_zin = cplx{rs, 0.0} + s.at_fc.Zin;
  const double rs_zin_magnitude = magnitude(rs_zin);
  const double rs_in_low =
      below_difference(below(rs_zin_magnitude), s.Zin_radius + 1.5 * s.Zin_error);
  if (!positive(rs_in_low)) return plain;
  const double inv_rs_in_low = 1 / rs_in_low;
  const double rs_in_relative = s.Zin_error * inv_rs_in_low;
  const double relative = above(s.relative_rest + 3 * rs_in_relative);
  if (!(relative < 1e-3)) return plain;
  const double both = 2.01 * relative;  // the error at fc and at f, with its square
  const double m2_fc = load_voltage_squared(s.at_fc, e2, rs, Rload);
  if (m2_fc == 0) return plain;
  const double h = s.half_width;
  const auto around_fc = [&](double a) {
    return intersect(plain, span{below(m2_fc * exp_below(a) * (1 - both)),
                                 above(m2_fc * exp_above(a) * (1 + both))});
  };

  // To second order: g = ln m2 has g(f) = g(fc) + g'(fc)(f - fc) +
  // g''(x)(f - fc)^2/2, with |g''| <= 2 sum(|d2Z|/|Z| + (|dZ|/|Z|)^2) over
  // the sides of T (d2Za = 0, d2Zc = d2Zb), and g'(fc) = 2 Re(d ln T/df)
  // from the computed sides at fc. Their parts lie within a relative delta
  // of the exact; each term of g'(fc) is a product of at most ten such
  // factors or their reciprocals, so it errs by at most 20*delta of the
  // magnitudes it sums (1e-12 more for the double rounding).
  const inverse_of y_rs_zin = inverse(rs_zin);
  const cplx dlnT = s.dZin_fc * (s.inverse_Zin_fc - y_rs_zin.y) + s.dlnT_rest_fc;
  const double g1 = 2 * dlnT.re;
  const double sum = s.sum_rest + 2 * s.dZin_fc_sum * (rs_zin_magnitude * y_rs_zin.inv_norm);
  const double delta = std::max(s.delta_rest, 1.5 * rs_in_relative);
  const double g1_error = above(sum * (20 * delta + 1e-12));
  const double rs_in_slope = s.dZin * inv_rs_in_low;
  const double g2 =
      above(s.curvature_rest + 2 * (s.d2Zin * inv_rs_in_low + rs_in_slope * rs_in_slope));
  const double second = above(above(std::abs(g1) * h) + above(g1_error * h + g2 * h * h / 2));
  if (std::isfinite(second) && second < 50) return around_fc(second);
  // Else to first order, the slope of g bounded over the whole stretch.
  const double first = above(above(s.slope_rest + 2 * rs_in_slope) * h);
  if (std::isfinite(first) && first < 50) return around_fc(first);
  return plain;
}

double response_stand_in_over(span m2, const response_screen& screen) {
  if (!screen.usable || !in_safe_range(m2) || !(m2.lo <= m2.hi)) {
    return response_screen::kUndecided;
  }
  const response_screen& s = screen;
  if (m2.hi < s.out_low || m2.lo > s.out_high) return response_screen::kOutOfBand;
  if (m2.lo > s.in_low && m2.hi < s.in_high && (m2.hi < s.zero_low || m2.lo > s.zero_high)) {
    return response_screen::kInBand;
  }
  return response_screen::kUndecided;
}

bool response_within_1db_over(span m2, const response_screen& screen) {
  // Between in_low and in_high a point is in band by its stand-in, or by its
  // exact level where the stand-in is undecided near 0 dB: the thresholds
  // lie kDecisionMargin inside 1 dB (levels.h).
  return screen.usable && in_safe_range(m2) && m2.lo <= m2.hi && m2.lo > screen.in_low &&
         m2.hi < screen.in_high;
}

namespace {

// The distances from p to the points of a set of computed input impedances
// over a stretch, as [low, high].
// - To first order: within radius of their value c at fc.
// - To second order: within spread of the segment c + w*t, |t| <= h, w the
//   slope at fc; its farthest point from p is an end, its nearest the
//   projection of p clamped to it.
[[gnu::always_inline]] inline span distances(cplx p, cplx c, double radius, cplx w, double h,
                                             double spread) {
  const double d = magnitude(p - c);
  span out{below_difference(below(d), radius), above(d + radius)};
  const double w2 = w.re * w.re + w.im * w.im;
  if (!(std::isfinite(spread) && w2 > 0)) return out;
  const cplx to_p = p - c;
  const double t = std::clamp((to_p.re * w.re + to_p.im * w.im) / w2, -h, h);
  const double nearest = magnitude(to_p - cplx{w.re * t, w.im * t});
  const double ends = std::max(magnitude(to_p - cplx{w.re * h, w.im * h}),
                               magnitude(to_p + cplx{w.re * h, w.im * h}));
  return intersect(out, span{below_difference(below(nearest), spread), above(ends + spread)});
}

}  // namespace

double s11_stand_in_over(const side_spans& s, const s11_screen& screen, double rin) {
  if (!s.ok) return s11_screen::kUndecided;
  // |rin - Zin| and |rin + Zin| are the distances of the computed Zin from
  // rin and -rin. To second order the computed Zin lies within
  //   (error of the slope at fc)*h + d2Zin*h^2/2 + 3*Zin_error
  // of the segment (see bound_load_voltage_squared for the slope's error).
  // The kernel's squares and sums of the computed parts err by a few units,
  // and below*s2 and above*s2 are monotone in s2.
  const cplx c = s.at_fc.Zin;
  const double h = s.half_width;
  const double slope_error = above(s.dZin_fc_sum * (20 * s.delta_rest + 1e-12));
  const double spread = above(slope_error * h + s.d2Zin * h * h / 2 + 3 * s.Zin_error);
  const span d = distances(cplx{rin, 0.0}, c, s.Zin_radius, s.dZin_fc, h, spread);
  const span t = distances(cplx{-rin, 0.0}, c, s.Zin_radius, s.dZin_fc, h, spread);
  if (!(d.lo > 0 && t.lo > 0 && d.lo <= d.hi && t.lo <= t.hi)) return s11_screen::kUndecided;
  const span d2{below(d.lo * d.lo), above(d.hi * d.hi)};
  const span t2{below(t.lo * t.lo), above(t.hi * t.hi)};
  if (!in_safe_range(d2) || !in_safe_range(t2)) return s11_screen::kUndecided;
  if (above(d2.hi) < below(screen.below * t2.lo)) return s11_screen::kBelow;
  if (below(d2.lo) > above(screen.above * t2.hi)) return s11_screen::kAbove;
  return s11_screen::kUndecided;
}

}  // namespace pinet
