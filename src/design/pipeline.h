// One calculation: every stage, in its fixed order.
#pragma once

#include <optional>

#include "pinet/complex.h"
#include "pinet/inputs.h"
#include "pinet/result.h"
#include "sweeps/response_peak.h"
#include "sweeps/skipping.h"
#include "sweeps/sweep_blocks.h"
#include "sweeps/sweep_span.h"

namespace pinet {

// The stages before the sweeps: the synthesis of the four elements and the
// analysis at F and 2F (Zin, S11, S22, U, E, KF-I, KF-U, V_load and the element
// stresses).
design_result synthesize_and_analyse(const design_inputs& in);

// The analysis at F and 2F of a synthesised network (r's reactances, element
// values and inputs): Zin, S11, S22, the source, KF-I, KF-U, V_load and the
// element stresses. The source is the EMF E behind Rin where given (an
// as-built network driven as its design was), else the EMF that delivers the
// input power Pin into Zin.
void analyse_at_f(design_result& r, const std::optional<cplx>& E);

// The three bandwidths of a result of synthesize_and_analyse, swept with the
// kernels k and the walks of plan. With I_walk, the response sweep also hands over its walk of the
// I response load voltage for the search of its maximum (exact_band_I).
void run_sweeps(design_result& r, const lane_kernels& k, peak_walk* I_walk = nullptr,
                const walk_plan& plan = {});

// The figures derived from the element stresses: the loss, Pout and the
// efficiency. They do not depend on the sweeps, so a caller that needs no
// bandwidths (the optimiser) may skip run_sweeps.
void derive_figures(design_result& r);

// Every stage and the derived figures, the sweeps with the kernels k. No
// check of the inputs.
design_result run_calculation(const design_inputs& in, const lane_kernels& k = widest_kernels(),
                              peak_walk* I_walk = nullptr, const walk_plan& plan = {});

}  // namespace pinet
