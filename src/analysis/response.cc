#include "pinet/response.h"

#include "analysis/impedance.h"
#include "analysis/network.h"

namespace pinet {

network_response response_at(const design_result& d, double f) {
  return response_at(d, f, d.inputs.Rin);
}

network_response response_at(const design_result& d, double f, double rs) {
  const element_impedances z = elements_at_frequency(element_values_of(d), f);
  const input_side side = build_input_side(z, d.inputs.Rload);
  const driven_network n = drive(side, d.match.E, rs, d.inputs.Rload);
  network_response r;
  r.f = f;
  r.Zin = side.Zin;
  r.S11 = reflection_magnitude(side.Zin, cplx{d.inputs.Rin, 0.0});
  r.V_in = n.V1;
  r.V_mid = n.V2;
  r.V_load = n.V_load;
  r.I_C1 = n.V1 / z.C1;
  r.I_L1 = n.IL1;
  r.I_C2 = n.V2 / z.C2;
  r.I_L2 = n.IL2;
  return r;
}

}  // namespace pinet
