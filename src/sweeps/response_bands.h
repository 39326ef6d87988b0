// The sweep grid, and the bandwidths of the U and I responses (pinet/result.h):
// where the load voltage stays within 1 dB of its reference.
#pragma once

#include "analysis/network.h"
#include "pinet/complex.h"
#include "sweeps/response_peak.h"
#include "sweeps/skipping.h"
#include "sweeps/sweep_blocks.h"
#include "sweeps/table_runs.h"

namespace pinet {

// A sweep grid: K points from origin in steps of df (a whole number of Hz).
struct sweep_grid {
  double origin;
  double df;
  int K;
};

// The step df, chosen by F alone, and the number of steps K from origin to
// upper.
// The method's name: subpolosa::delta.
sweep_grid sweep_grid_for(double F, double origin, double upper);

// Number of points of the reflection sweep from lower, for the step count K
// that delta gave for upper.
int reflection_point_count(double lower, double upper, int K);

// Width in Hz of the band decided on a table of K levels in dB (never
// negative) at ascending grid frequencies: points within 1 dB are in band; a
// lower run of in-band points ended by one or two band exits below the main
// run is dropped; a level of exactly 0 is in band but not counted in m. A
// table with m = 0 gives 0.
double response_band_width(const double* freq, const double* level, int K);

// The points whose frequencies give that width, P(1) and P(m) (first and
// last; -1 when m = 0), of a table held in part as runs (sweeps/table_runs.h).
struct band_points {
  int first = -1, last = -1;
};
band_points response_band_points(const double* level, int K, table_runs runs = {});

// What a response sweep drives: the elements (F, H and the coils' Qs), the
// EMF E of the source model and the two port resistances.
struct driven_elements {
  element_values v;
  cplx E;
  terminations t;
};

// Each sweep takes the walk of its plan: by default the skipping walk, which
// computes only the stretches of the grid that a bound cannot decide
// (sweeps/block_bounds.h), with every answer the same to the bit as the full
// walk's.

// The reference of i_response_band: the largest load voltage, with the source
// resistance 10*Rin, over the upper part of the range, on a grid of its own
// (the points from K*df/1.6 upwards in steps of df; see response_bands.cc).
double i_response_reference(const driven_elements& d, const sweep_grid& g,
                            const lane_kernels& k = widest_kernels(), const walk_plan& plan = {});

// Width in Hz of the band in which the load voltage, with the source
// resistance 10*Rin, stays within 1 dB of i_response_reference.
// The method's name: subpolosa::fpolosa1.
double i_response_band(const driven_elements& d, const sweep_grid& g,
                       const lane_kernels& k = widest_kernels(), const walk_plan& plan = {});

// Width in Hz of the band in which the load voltage, with the source
// resistance Rin, stays within 1 dB of V_load, the load voltage at F.
// The method's name: subpolosa::fpolosa2.
double u_response_band(const driven_elements& d, const sweep_grid& g, const cplx& V_load,
                       const lane_kernels& k = widest_kernels(), const walk_plan& plan = {});

struct response_bandwidths {
  double I;  // i_response_band's
  double U;  // u_response_band's
};

// Both widths from one walk of the grid, which evaluates the input side of
// the network once per point for the two responses: the same bits as
// i_response_band and u_response_band apart. With I_walk, the walk also takes i_response_band's
// load voltages into a search for their maximum (load_voltage_peak), which
// then need not walk the grid again.
// The method's name: subpolosa::fpolosa12.
response_bandwidths response_bands(const driven_elements& d, const sweep_grid& g,
                                   const cplx& V_load, const lane_kernels& k = widest_kernels(),
                                   peak_walk* I_walk = nullptr, const walk_plan& plan = {});

}  // namespace pinet
