// The figures of one pair of loaded Qs on each band, and their score: how far
// the pair falls short of the limits and how good it is by the objective.
#pragma once

#include <cstddef>
#include <vector>

#include "pinet/optimise.h"

namespace pinet {

// The figures that the objectives and the limits read, of one band.
struct band_figures {
  double F = 0;           // Hz
  double loss = 0;        // W
  double Pout = 0;        // W
  double efficiency = 0;  // percent
  double KF2 = 0;         // dB, of the problem's drive
  double KF3 = 0;         // dB, of the problem's drive; 0 where no limit reads it
  double band_U = 0;      // exact U band, Hz; 0 where there is none
  double S11 = 0;
  double C1 = 0;        // F
  double C2 = 0;        // F
  double peak_C1 = 0;   // V
  double peak_max = 0;  // V, the largest of the four elements
};

// The figures of the design with these Qs on the band of frequency F; only
// what the problem reads is computed beyond design().
band_figures figures_of_band(const optimise_problem& problem, double F, double Qn1, double Qn2);

// One limit on one band: the required value and the design's.
struct limit_check {
  constraint_kind kind;
  double limit = 0;
  double value = 0;
  double slack = 0;      // value - limit for a lower limit, limit - value for an upper one
  double shortfall = 0;  // the slack's breach as a fraction of the limit (dB/10 for dB)
};

// The slack as a fraction of the limit (in dB/10 for the limits in dB): how
// the bands of one limit are compared.
inline double relative_slack(const limit_check& c) {
  const bool dB = c.kind == constraint_kind::min_KF2 || c.kind == constraint_kind::min_KF3;
  return dB ? c.slack / 10 : c.slack / (c.limit < 0 ? -c.limit : c.limit);
}

// Every limit of the problem that applies, on one band, in the order of
// constraint_kind.
std::vector<limit_check> limit_checks(const optimise_problem& problem, const band_figures& f);

// The objective on one band, as a number to make smallest: loss, -KF2,
// -band/F, peak_C1.
double objective_to_minimise(optimise_objective objective, const band_figures& f);

// A pair's score over all bands.
struct pair_score {
  double violation = 0;  // sum over the limits of the worst band's shortfall
  double merit = 0;      // the worst band's objective_to_minimise
  bool feasible() const { return violation == 0; }
};

// The score of a pair from its figures on every band.
pair_score score_of(const optimise_problem& problem, const std::vector<band_figures>& bands);

// Whether a is strictly better than b: feasible before infeasible, then the
// smaller merit among feasible pairs, the smaller violation (then merit)
// among infeasible ones.
bool better(const pair_score& a, const pair_score& b);

}  // namespace pinet
