// Writes the three exports of one design, and the library's figures that the
// checks compare them with, into a folder:
//
//   pinet_write_exports DIR F Rin Rload Qn1 Qn2 Q01 Q02 Pin START:STOP:POINTS
//
// (SI units, the sweep in Hz). DIR receives design.cir, design.s2p,
// design.csv and figures.txt, whose lines are a name and one or more numbers.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>

#include "pinet/pinet.h"

namespace {

std::string number(double x) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.17g", x);
  return buffer;
}

std::string complex_figure(const char* name, pinet::cplx z) {
  return std::string(name) + " " + number(z.re) + " " + number(z.im) + "\n";
}

std::string figure(const char* name, double x) {
  return std::string(name) + " " + number(x) + "\n";
}

std::string figures(const pinet::design_result& d, const pinet::sweep_range& sweep) {
  const pinet::network_response at_f = pinet::response_at(d, d.inputs.F);
  std::string text;
  text += figure("F", d.inputs.F);
  text += figure("Rin", d.inputs.Rin);
  text += figure("Rload", d.inputs.Rload);
  text += figure("Qn1_raised", d.synthesis.Qn1_raised ? 1 : 0);
  text += complex_figure("Zin", d.match.Zin);
  text += complex_figure("V_input", d.match.V_in);
  text += complex_figure("V_middle", at_f.V_mid);
  text += complex_figure("V_load", d.match.V_load);
  text += figure("I_C1", d.stresses[pinet::element_index::C1].current);
  text += figure("I_L1", d.stresses[pinet::element_index::L1].current);
  text += figure("I_C2", d.stresses[pinet::element_index::C2].current);
  text += figure("I_L2", d.stresses[pinet::element_index::L2].current);
  text += figure("KF_U", d.harmonics.KF_U);
  text += figure("S11", d.match.S11);
  text += figure("S22", d.match.S22);
  // The exact band edges of the library; none where a band has none.
  const pinet::design_extras x = pinet::extras(d);
  if (x.exact_U) text += "band_U " + number(x.exact_U->low) + " " + number(x.exact_U->high) + "\n";
  if (x.exact_S11) {
    text += "band_S11 " + number(x.exact_S11->low) + " " + number(x.exact_S11->high) + "\n";
  }
  text += "sweep " + number(sweep.start) + " " + number(sweep.stop) + " " +
          std::to_string(sweep.points) + "\n";
  return text;
}

void write(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
  if (!out.flush()) throw std::runtime_error("cannot write " + path);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 11) {
    std::cerr << "usage: pinet_write_exports DIR F Rin Rload Qn1 Qn2 Q01 Q02 Pin "
                 "START:STOP:POINTS\n";
    return 2;
  }
  try {
    const std::string dir = argv[1];
    double v[8];
    for (int i = 0; i < 8; ++i) v[i] = std::stod(argv[i + 2]);
    const pinet::design_inputs in{v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]};
    const pinet::design_result d = pinet::design(in);
    const pinet::sweep_range sweep = pinet::parse_sweep(argv[10]);
    write(dir + "/design.cir", pinet::spice_netlist(d, sweep));
    write(dir + "/design.s2p", pinet::touchstone(d, sweep));
    write(dir + "/design.csv", pinet::sweep_csv(d, sweep));
    write(dir + "/figures.txt", figures(d, sweep));
  } catch (const std::exception& e) {
    std::cerr << "pinet_write_exports: " << e.what() << "\n";
    return 2;
  }
  return 0;
}
