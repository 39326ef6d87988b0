#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "pinet/exports.h"
#include "pinet/number_text.h"
#include "pinet/response.h"

namespace pinet {

namespace {

double dB(double ratio) {
  return 20 * std::log10(ratio);
}

}  // namespace

std::string sweep_csv(const design_result& d, const sweep_range& sweep) {
  const double rin = d.inputs.Rin;
  const double v_load = abs(d.match.V_load);

  // The I response is read against the largest load voltage of the whole sweep.
  std::vector<double> u_i(static_cast<std::size_t>(sweep.points));
  for (int i = 0; i < sweep.points; ++i) {
    u_i[i] = abs(response_at(d, sweep_frequency(sweep, i), 10 * rin).V_load);
  }
  const double u_i_max = *std::max_element(u_i.begin(), u_i.end());

  // RFC 4180: CR LF after every record; no field needs quotes.
  std::string csv = "f_MHz,S11,S11_dB,level_U_dB,level_I_dB,Zin_abs_ohm,Zin_phase_deg\r\n";
  for (int i = 0; i < sweep.points; ++i) {
    const double f = sweep_frequency(sweep, i);
    const network_response r = response_at(d, f);
    const double phase = std::atan2(r.Zin.im, r.Zin.re) * (180 / std::numbers::pi);
    csv += shortest_text(f / 1000000) + "," + shortest_text(r.S11) + "," +
           shortest_text(dB(r.S11)) + "," + shortest_text(dB(abs(r.V_load) / v_load)) + "," +
           shortest_text(dB(u_i[i] / u_i_max)) + "," + shortest_text(abs(r.Zin)) + "," +
           shortest_text(phase) + "\r\n";
  }
  return csv;
}

}  // namespace pinet
