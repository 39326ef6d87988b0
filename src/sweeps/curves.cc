#include "pinet/curves.h"

#include <algorithm>
#include <cmath>

#include "pinet/response.h"

namespace pinet {

response_curves curves_at(const design_result& d, std::span<const double> f) {
  const double rin = d.inputs.Rin;
  const double uout = abs(d.Uout);
  response_curves c;
  c.level_U.reserve(f.size());
  c.level_I.reserve(f.size());
  c.S11.reserve(f.size());
  for (const double fi : f) {
    const network_response r = response_at(d, fi);
    c.level_U.push_back(20 * std::log10(abs(r.V_load) / uout));
    c.S11.push_back(r.S11);
    c.level_I.push_back(abs(response_at(d, fi, 10 * rin).V_load));
  }
  // АЧХ-I is read against its largest load voltage over these frequencies.
  const double top = c.level_I.empty() ? 0 : *std::max_element(c.level_I.begin(), c.level_I.end());
  for (double& u : c.level_I) u = 20 * std::log10(u / top);
  return c;
}

}  // namespace pinet
