#include "sweeps/exact_bands.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <vector>

#include "design/pipeline.h"
#include "pinet/design.h"
#include "pinet/response.h"
#include "support/design_sample.h"
#include "support/fixed_design.h"
#include "sweeps/band_around.h"
#include "sweeps/response_bands.h"

namespace pinet {
namespace {

constexpr int kFinePoints = 100000;  // over the whole sweep range
constexpr int kSubPoints = 2000;     // between two fine points

// The reference: the criterion on a fine grid over the whole range, the run
// of in-band points that holds the centre, each edge then placed on a finer
// grid between its last point in band and its first out of band. No walk
// and no bisection.
struct reference_band {
  bool found = false;
  double low = 0, high = 0;
  double resolution = 0;  // Hz
};

double crossing(double inside, double outside, const std::function<bool(double)>& in_band) {
  for (int j = 1; j <= kSubPoints; ++j) {
    const double f = inside + (outside - inside) * j / kSubPoints;
    if (!in_band(f)) return f;
  }
  return outside;
}

reference_band fine_grid_band(double center, double low, double high,
                              const std::function<bool(double)>& in_band) {
  const double h = (high - low) / kFinePoints;
  auto at = [&](int k) { return low + h * k; };
  const int c = static_cast<int>(std::lround((center - low) / h));
  reference_band ref;
  ref.resolution = h / kSubPoints;
  if (!in_band(at(c))) return ref;
  int a = c, b = c;
  while (a > 0 && in_band(at(a - 1))) --a;
  while (b < kFinePoints && in_band(at(b + 1))) ++b;
  if (a == 0 || b == kFinePoints) return ref;  // reaches an end of the range
  ref.found = true;
  ref.low = crossing(at(a), at(a - 1), in_band);
  ref.high = crossing(at(b), at(b + 1), in_band);
  return ref;
}

// The largest load voltage behind 10*Rin on the fine grid, then on a finer
// one around it.
double fine_grid_peak(const design_result& d, double low, double high, double& f_peak) {
  const double rs = 10 * d.inputs.Rin;
  auto u = [&](double f) { return abs(response_at(d, f, rs).V_load); };
  const double h = (high - low) / kFinePoints;
  double best = 0;
  for (int k = 0; k <= kFinePoints; ++k) {
    if (u(low + h * k) > best) best = u(f_peak = low + h * k);
  }
  const double from = f_peak - h;
  for (int j = 0; j <= 2 * kSubPoints; ++j) {
    const double f = from + h * j / kSubPoints;
    if (u(f) > best) best = u(f_peak = f);
  }
  return best;
}

bool within_1db(double u, double reference) {
  return std::abs(20 * std::log10(u / reference)) <= 1;
}

// Where a response is flat at its limit, its single-precision rounding
// leaves a crossing undecided over more than 1e-8 of F (1e-7 of the edge in
// one sampled design): the edges agree to this, relative, and the grid's
// own resolution.
constexpr double kRoundingBlur = 1e-6;

void expect_same_band(const std::optional<band_edges>& exact, const reference_band& ref) {
  ASSERT_EQ(exact.has_value(), ref.found);
  if (!exact) return;
  EXPECT_NEAR(exact->low, ref.low, kRoundingBlur * exact->low + ref.resolution);
  EXPECT_NEAR(exact->high, ref.high, kRoundingBlur * exact->high + ref.resolution);
}

void check_against_fine_grid(const design_result& d) {
  const double F = d.inputs.F;
  const double top = response_upper_edge(F, d.synthesis.Qn1);
  const double v_load = abs(d.match.V_load);
  expect_same_band(exact_band_U(d), fine_grid_band(F, kGridOrigin, top, [&](double f) {
                     return within_1db(abs(response_at(d, f).V_load), v_load);
                   }));
  double f_peak = 0;
  const double peak = fine_grid_peak(d, kGridOrigin, top, f_peak);
  expect_same_band(exact_band_I(d), fine_grid_band(f_peak, kGridOrigin, top, [&](double f) {
                     return within_1db(abs(response_at(d, f, 10 * d.inputs.Rin).V_load), peak);
                   }));
  expect_same_band(exact_band_S11(d), fine_grid_band(F, 0.1 * F, 1.7 * F, [&](double f) {
                     return response_at(d, f).S11 < 0.1;
                   }));
}

design_inputs inputs(double F_MHz, double Rin, double Rload, double Qn1, double Qn2, double Q01,
                     double Q02) {
  return {F_MHz * 1000000, Rin, Rload, Qn1, Qn2, Q01, Q02, 100};
}

TEST(ExactBands, AgreeWithAFineGrid) {
  const design_inputs named[] = {
      testing::typical_inputs(),
      inputs(0.1, 2000, 50, 12, 3, 200, 200),  // a narrow band on a coarse grid
      inputs(60, 50, 5, 5, 2, 100, 100),       // Qn1 below 5.1: the wider range
      inputs(60, 2.6, 1, 4.95, 0.96, 26, 26),  // the U response reaches the top of its range
      inputs(7, 2000, 2, 5, 1, 40, 40),        // Qn1 raised, no S11 band
  };
  for (const design_inputs& in : named) {
    SCOPED_TRACE(in.F);
    check_against_fine_grid(design(in));
  }
  for (std::uint64_t i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    check_against_fine_grid(design(testing::sampled_design(i)));
  }
}

// Where S11 crosses 0.1 going out from F (direction -1 or +1): the first
// point out of band in steps of 1 Hz, then in steps of 1 mHz across the
// last hertz. No bisection, and the plain response rather than the kernels.
double s11_crossing(const design_result& d, double direction) {
  auto in_band = [&](double f) { return response_at(d, f).S11 < 0.1; };
  const double F = d.inputs.F;
  long hertz = 0;
  while (in_band(F + direction * static_cast<double>(hertz + 1))) ++hertz;
  long millihertz = 0;
  while (in_band(
      F + direction * (static_cast<double>(hertz) + static_cast<double>(millihertz + 1) / 1000))) {
    ++millihertz;
  }
  return F +
         direction * (static_cast<double>(hertz) + (static_cast<double>(millihertz) + 0.5) / 1000);
}

// A narrow S11 band (11.44 kHz at 3.38 MHz): its width right to the six
// digits the tables show, 0.1 Hz here; edges to 1e-6 of F were ±3 Hz.
TEST(ExactBands, NarrowS11BandToSixDigits) {
  const design_result d = design(inputs(3.38, 5000, 1, 12.9, 1, 400, 400));
  const std::optional<band_edges> band = exact_band_S11(d);
  ASSERT_TRUE(band);
  const double low = s11_crossing(d, -1);
  const double high = s11_crossing(d, +1);
  EXPECT_NEAR(band->width(), high - low, 0.05);
  EXPECT_NEAR(band->low, low, 1e-8 * d.inputs.F);
  EXPECT_NEAR(band->high, high, 1e-8 * d.inputs.F);
}

TEST(ExactBands, WhereTheyAreMissing) {
  EXPECT_FALSE(exact_band_U(design(inputs(60, 2.6, 1, 4.95, 0.96, 26, 26))));
  EXPECT_FALSE(exact_band_S11(design(inputs(7, 2000, 2, 5, 1, 40, 40))));
}

// The grid widths are the exact bands read on points a grid step apart: in
// typical designs they lie within two steps of the exact widths.
TEST(ExactBands, GridWidthsWithinTwoStepsOfTheExactOnes) {
  const design_inputs designs[] = {
      testing::typical_inputs(),
      inputs(1.85, 2000, 50, 12, 3, 200, 200),
      inputs(3.6, 3000, 50, 10, 3, 250, 250),
      inputs(14.1, 2500, 50, 12, 3, 200, 200),
      inputs(28.5, 1500, 50, 15, 2.5, 150, 200),
  };
  for (const design_inputs& in : designs) {
    SCOPED_TRACE(in.F);
    const design_result d = design(in);
    const double step = sweep_grid_for(in.F, kGridOrigin, in.F).df;
    auto width = [](const std::optional<band_edges>& b) { return b->high - b->low; };
    ASSERT_TRUE(exact_band_U(d) && exact_band_I(d) && exact_band_S11(d));
    EXPECT_NEAR(d.bands.U, width(exact_band_U(d)), 2 * step);
    EXPECT_NEAR(d.bands.I, width(exact_band_I(d)), 2 * step);
    EXPECT_NEAR(d.bands.S11, width(exact_band_S11(d)), 2 * step);
  }
}

// At 0.1 MHz the grid step of 500 Hz is an eighth of the I response band: the grid
// reads 3.0 kHz where the response gives about 3.95.
TEST(ExactBands, NarrowBandOnACoarseGrid) {
  const design_result d = design(inputs(0.1, 2000, 50, 12, 3, 200, 200));
  EXPECT_EQ(d.bands.I, 3000);
  const std::optional<band_edges> exact = exact_band_I(d);
  ASSERT_TRUE(exact);
  EXPECT_NEAR(exact->high - exact->low, 3955, 1);
}

}  // namespace
}  // namespace pinet
