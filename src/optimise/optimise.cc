// The search: a coarse map of the box on the thread pool, then a pattern
// search from the best few local bests of the map. The objective and the
// limits have steps (a raised Qn1, the grid bandwidths) and need not be
// convex, so the map finds the basins and the pattern search, which compares
// pairs exactly (feasible first, then the objective), refines each. Every
// pair's score depends on the pair alone, and every choice among pairs is
// made in a fixed order, so the answer is the same on any number of
// threads.
#include "pinet/optimise.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>

#include "optimise/optimum_report.h"
#include "optimise/pair_score.h"
#include "optimise/search_box.h"
#include "pinet/limits.h"
#include "pinet/ordered_pool.h"

namespace pinet {

namespace {

// The coarse map's points on each variable.
constexpr int kMapPoints = 61;
// Local bests of the map that are refined.
constexpr std::size_t kCandidates = 5;
// Designs to a task of the pool.
constexpr std::size_t kChunk = 64;
// The pattern search stops when its steps fall below this fraction of the
// box: near enough for the line search along Qn1 that follows.
constexpr double kPatternTolerance = 1e-5;
// The line search on Qn1 stops within this fraction of the box; the optimum
// is flat across it (a minimum, or the edge of a limit on Qn1 alone).
constexpr double kLineTolerance = 1e-6;
// The search on Qn2 for one Qn1 stops within this fraction of the box; an
// optimum on a limit's edge moves with it at first order.
constexpr double kEdgeTolerance = 1e-7;
// And every search after this many rounds in any case.
constexpr int kMaxRounds = 100;

using point = std::pair<double, double>;  // Qn1, Qn2

class pair_cache {
 public:
  pair_cache(const optimise_problem& problem, std::vector<double> bands, unsigned threads)
      : problem_(problem), bands_(std::move(bands)), threads_(threads) {}

  // Scores the points not yet scored, all bands of all of them at once on
  // the pool.
  void evaluate(const std::vector<point>& points) {
    std::vector<point> fresh;
    for (const point& p : points) {
      if (!scores_.contains(p) && std::find(fresh.begin(), fresh.end(), p) == fresh.end()) {
        fresh.push_back(p);
      }
    }
    const std::size_t B = bands_.size();
    std::vector<band_figures> figures(fresh.size() * B);
    // A design takes microseconds: the pool hands out chunks of them, so
    // that its own locking stays small beside the work.
    const std::size_t chunks = (figures.size() + kChunk - 1) / kChunk;
    run_ordered(
        chunks, threads_,
        [&](std::size_t c) {
          const std::size_t end = std::min(figures.size(), (c + 1) * kChunk);
          for (std::size_t k = c * kChunk; k < end; ++k) {
            const point& p = fresh[k / B];
            figures[k] = figures_of_band(problem_, bands_[k % B], p.first, p.second);
          }
        },
        [](std::size_t) {});
    for (std::size_t i = 0; i < fresh.size(); ++i) {
      const std::vector<band_figures> of_pair(figures.begin() + static_cast<long>(i * B),
                                              figures.begin() + static_cast<long>((i + 1) * B));
      scores_.emplace(fresh[i], score_of(problem_, of_pair));
    }
  }

  const pair_score& score(const point& p) const { return scores_.at(p); }

  // The best pair of all scored, ties to the first in the order of (Qn1, Qn2).
  point best() const {
    auto best = scores_.begin();
    for (auto it = scores_.begin(); it != scores_.end(); ++it) {
      if (better(it->second, best->second)) best = it;
    }
    return best->first;
  }

  std::size_t evaluations() const { return scores_.size() * bands_.size(); }

 private:
  const optimise_problem& problem_;
  std::vector<double> bands_;
  unsigned threads_;
  std::map<point, pair_score> scores_;
};

std::vector<double> grid(const q_range& r, int points) {
  if (r.high == r.low) return {r.low};
  std::vector<double> values(static_cast<std::size_t>(points));
  for (int i = 0; i < points; ++i) {
    values[static_cast<std::size_t>(i)] = r.low + (r.high - r.low) * i / (points - 1);
  }
  values.back() = r.high;
  return values;
}

double step_of(const q_range& r, int points) {
  return (r.high - r.low) / (points - 1);
}

// The map's points that no neighbour beats, best first.
std::vector<point> local_bests(const pair_cache& cache, const std::vector<double>& q1,
                               const std::vector<double>& q2) {
  const long n1 = static_cast<long>(q1.size());
  const long n2 = static_cast<long>(q2.size());
  std::vector<point> bests;
  for (long i = 0; i < n1; ++i) {
    for (long j = 0; j < n2; ++j) {
      const point p{q1[static_cast<std::size_t>(i)], q2[static_cast<std::size_t>(j)]};
      bool beaten = false;
      for (long di = -1; di <= 1 && !beaten; ++di) {
        for (long dj = -1; dj <= 1 && !beaten; ++dj) {
          const long a = i + di;
          const long b = j + dj;
          if ((di == 0 && dj == 0) || a < 0 || b < 0 || a >= n1 || b >= n2) continue;
          beaten = better(
              cache.score({q1[static_cast<std::size_t>(a)], q2[static_cast<std::size_t>(b)]}),
              cache.score(p));
        }
      }
      if (!beaten) bests.push_back(p);
    }
  }
  std::stable_sort(bests.begin(), bests.end(), [&](const point& a, const point& b) {
    return better(cache.score(a), cache.score(b));
  });
  if (bests.size() > kCandidates) bests.resize(kCandidates);
  return bests;
}

// A pattern search on a 5 x 5 pattern around the best point so far: it moves
// to the best of the pattern, and halves the pattern where the centre stays
// best. Returns where it ends.
point pattern_search(pair_cache& cache, point centre, const q_range& r1, const q_range& r2,
                     double h1, double h2) {
  const double tolerance1 = kPatternTolerance * (r1.high - r1.low);
  const double tolerance2 = kPatternTolerance * (r2.high - r2.low);
  for (int round = 0; round < kMaxRounds && (h1 > tolerance1 || h2 > tolerance2); ++round) {
    std::vector<point> pattern{centre};
    for (int i = -2; i <= 2; ++i) {
      for (int j = -2; j <= 2; ++j) {
        pattern.emplace_back(std::clamp(centre.first + i * h1, r1.low, r1.high),
                             std::clamp(centre.second + j * h2, r2.low, r2.high));
      }
    }
    cache.evaluate(pattern);
    point best = centre;
    for (const point& p : pattern) {
      if (better(cache.score(p), cache.score(best))) best = p;
    }
    if (best == centre) {
      h1 /= 2;
      h2 /= 2;
    }
    centre = best;
  }
  return centre;
}

// The best Qn2 for one Qn1: a pattern search on Qn2 alone from `start`.
point best_for_qn1(pair_cache& cache, double q1, double start, const q_range& r2, double h) {
  const double tolerance = kEdgeTolerance * (r2.high - r2.low);
  point centre{q1, start};
  // Judged even where Qn2 is fixed and no round runs.
  cache.evaluate({centre});
  for (int round = 0; round < kMaxRounds && h > tolerance; ++round) {
    const std::vector<point> pattern{centre,
                                     {q1, std::clamp(start - h, r2.low, r2.high)},
                                     {q1, std::clamp(start + h, r2.low, r2.high)}};
    cache.evaluate(pattern);
    point best = centre;
    for (const point& p : pattern) {
      if (better(cache.score(p), cache.score(best))) best = p;
    }
    if (best == centre) h /= 2;
    centre = best;
    start = centre.second;
  }
  return centre;
}

// A golden-section search on Qn1 over [low, high], each Qn1 judged by its
// best Qn2. A pattern search stalls where the optimum lies on a curved edge
// of a limit and no direction of its pattern stays inside; along the edge,
// one variable at a time, nothing stalls.
void line_search(pair_cache& cache, point start, const q_range& r1, const q_range& r2,
                 double half_width, double h2) {
  const double tolerance = kLineTolerance * (r1.high - r1.low);
  double low = std::max(r1.low, start.first - half_width);
  double high = std::min(r1.high, start.first + half_width);
  const double ratio = (std::sqrt(5.0) - 1) / 2;
  point best = best_for_qn1(cache, start.first, start.second, r2, h2);
  auto judged = [&](double q1) {
    const point p = best_for_qn1(cache, q1, best.second, r2, h2);
    if (better(cache.score(p), cache.score(best))) best = p;
    return p;
  };
  double a = high - ratio * (high - low);
  double b = low + ratio * (high - low);
  point pa = judged(a);
  point pb = judged(b);
  for (int round = 0; round < kMaxRounds && high - low > tolerance; ++round) {
    if (better(cache.score(pa), cache.score(pb))) {
      high = b;
      b = a;
      pb = pa;
      a = high - ratio * (high - low);
      pa = judged(a);
    } else {
      low = a;
      a = b;
      pa = pb;
      b = low + ratio * (high - low);
      pb = judged(b);
    }
  }
}

}  // namespace

optimum optimise(const optimise_problem& problem) {
  const auto start = std::chrono::steady_clock::now();
  const search_box box = search_box_of(problem);
  const unsigned threads = problem.threads == 0 ? default_thread_count() : problem.threads;
  pair_cache cache(problem, box.bands, threads);

  const std::vector<double> q1 = grid(box.Qn1, kMapPoints);
  const std::vector<double> q2 = grid(box.Qn2, kMapPoints);
  std::vector<point> map;
  for (double a : q1) {
    for (double b : q2) map.emplace_back(a, b);
  }
  cache.evaluate(map);
  const double h1 = step_of(box.Qn1, kMapPoints);
  const double h2 = step_of(box.Qn2, kMapPoints);
  for (const point& p : local_bests(cache, q1, q2)) {
    const point end = pattern_search(cache, p, box.Qn1, box.Qn2, h1, h2);
    line_search(cache, end, box.Qn1, box.Qn2, h1, h2 / 4);
  }

  const point best = cache.best();
  optimum o = report_of(problem, box.bands, best.first, best.second);
  o.evaluations = cache.evaluations();
  o.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return o;
}

}  // namespace pinet
