#include "pinet/design_space.h"

#include <stdexcept>

#include "optimise/pair_score.h"
#include "optimise/search_box.h"

namespace pinet {

namespace {

// Value i of steps evenly from r.low to r.high, both ends exact.
double grid_value(const q_range& r, int i, int steps) {
  if (i == steps - 1) return r.high;
  return r.low + (r.high - r.low) * i / (steps - 1);
}

design_space_cell cell_at(const optimise_problem& problem, const search_box& box, double Qn1,
                          double Qn2) {
  std::vector<band_figures> figures;
  for (const double F : box.bands) figures.push_back(figures_of_band(problem, F, Qn1, Qn2));
  design_space_cell c;
  c.Qn1 = Qn1;
  c.Qn2 = Qn2;
  const pair_score score = score_of(problem, figures);
  c.feasible = score.feasible();
  // Back from the number made smallest to the figure, as the report does.
  const bool smallest_is_best = problem.objective == optimise_objective::loss ||
                                problem.objective == optimise_objective::peak_v;
  c.value = smallest_is_best ? score.merit : -score.merit;
  std::vector<limit_check> worst;
  for (const band_figures& f : figures) {
    const std::vector<limit_check> checks = limit_checks(problem, f);
    if (worst.empty()) {
      worst = checks;
      continue;
    }
    for (std::size_t i = 0; i < checks.size(); ++i) {
      if (relative_slack(checks[i]) < relative_slack(worst[i])) worst[i] = checks[i];
    }
  }
  for (const limit_check& w : worst) c.slack.push_back(w.slack);
  return c;
}

}  // namespace

std::vector<constraint_kind> design_space_limits(const optimise_problem& problem) {
  const search_box box = search_box_of(problem);
  std::vector<constraint_kind> kinds;
  for (const limit_check& c : limit_checks(
           problem, figures_of_band(problem, box.bands.front(), box.Qn1.low, box.Qn2.low))) {
    kinds.push_back(c.kind);
  }
  return kinds;
}

std::vector<design_space_cell> design_space_row(const optimise_problem& problem, int steps,
                                                int row) {
  if (steps < 2 || row < 0 || row >= steps) {
    throw std::invalid_argument("a design-space map needs at least 2 steps and a row within them");
  }
  const search_box box = search_box_of(problem);
  const double Qn2 = grid_value(box.Qn2, row, steps);
  std::vector<design_space_cell> cells;
  cells.reserve(static_cast<std::size_t>(steps));
  for (int i = 0; i < steps; ++i)
    cells.push_back(cell_at(problem, box, grid_value(box.Qn1, i, steps), Qn2));
  return cells;
}

}  // namespace pinet
