// The analysis of a network built with other values than its design's,
// shared by the as-built network and its retuning.
#pragma once

#include "pinet/complex.h"
#include "pinet/result.h"

namespace pinet {

// The design with other element values: a changed element's reactance at F
// follows its value; an unchanged one keeps the design's to the last bit.
design_result with_values(const design_result& design, const pi_l_elements& values);

// The analysis at F of r (as with_values made it) driven by E behind Rin,
// as the design is analysed; its power figures are then physical: Pout is the
// power into the load and the efficiency 100 * Pout / Pin. Returns Pin, the
// power into the network, W.
double analyse_network_at_f(design_result& r, const cplx& E);

}  // namespace pinet
