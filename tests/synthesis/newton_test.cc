#include "synthesis/newton.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>

#include "synthesis/l_section_residual.h"

namespace pinet {
namespace {

TEST(Newton, LossyLSectionConvergesInThreeSteps) {
  std::array<double, 2> x = {100, -125};
  const l_section_params params{250, 0, 50, 0, 100, 10000.0};
  const newton_trace trace = newton_l_section(x, params);
  EXPECT_NEAR(x[0], 100.7603, 5e-5);
  EXPECT_NEAR(x[1], -126.5818, 5e-5);
  EXPECT_EQ(trace.steps, 3);
  EXPECT_EQ(trace.evaluations, 27);
  EXPECT_LE(trace.last_step, 0.001);
}

TEST(Newton, ExactStartIsKeptAfterOneStep) {
  // Without losses the lossless L section is an exact root.
  const double inf = std::numeric_limits<double>::infinity();
  const double Rload = 50, Qn2 = 3, Rmid = Rload * (1 + Qn2 * Qn2);
  std::array<double, 2> x = {Rload * Qn2, -(Rmid / Qn2)};
  const l_section_params params{Rmid, 0, Rload, 0, inf, inf};
  const std::array<double, 2> f = l_section_residual(x, params);
  EXPECT_NEAR(f[0], 0, 1e-9);
  EXPECT_NEAR(f[1], 0, 1e-9);

  const newton_trace trace = newton_l_section(x, params);
  EXPECT_EQ(trace.steps, 1);
  EXPECT_NEAR(x[0], Rload * Qn2, 1e-6);
  EXPECT_NEAR(x[1], -(Rmid / Qn2), 1e-6);
}

TEST(Newton, NonFiniteResidualEndsTheIteration) {
  std::array<double, 2> x = {std::numeric_limits<double>::quiet_NaN(), -125};
  const l_section_params params{250, 0, 50, 0, 100, 10000.0};
  const newton_trace trace = newton_l_section(x, params);
  EXPECT_EQ(trace.steps, 1);
}

TEST(LSectionResidual, UsesSmithsDivisionOnBothBranches) {
  // Im D > Re D and Re D >= Im D: the residual must be the same impedance
  // either way the divisor leans.
  const l_section_params params{0, 0, 50, 0, 100, 10000.0};
  for (const double x0 : {10.0, 1000.0}) {
    const std::array<double, 2> f = l_section_residual({x0, -200}, params);
    const double zs_re = 50 + x0 / 100, zs_im = x0, zp_re = 200 / 10000.0, zp_im = -200;
    const double n_re = zs_re * zp_re - zs_im * zp_im, n_im = zs_re * zp_im + zs_im * zp_re;
    const double d_re = zs_re + zp_re, d_im = zs_im + zp_im;
    const double den = d_re * d_re + d_im * d_im;
    EXPECT_NEAR(f[0], (n_re * d_re + n_im * d_im) / den, 1e-9);
    EXPECT_NEAR(f[1], (n_im * d_re - n_re * d_im) / den, 1e-9);
  }
}

}  // namespace
}  // namespace pinet
