// Writes, for the check with ngspice, the netlists of a few designs with the
// blocking capacitor and the chokes given around them, and the library's
// figures of that network at F beside each:
//
//     pinet_write_amplifier_circuits FOLDER
//
// FOLDER/case_N.cir is the design's netlist with the parts added;
// FOLDER/case_N.txt has a line "case TEXT" and then "NAME |value|" lines
// (rms): V_plate, V_in, V_load, I_blocking, I_plate_choke, I_safety_choke.
#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "pinet/amplifier.h"
#include "pinet/design.h"
#include "pinet/exports.h"

namespace {

using namespace pinet;

struct parts_case {
  const char* name;
  design_inputs inputs;
  amplifier_parts_request parts;
};

amplifier_parts_request parts(double blocking, double choke, double c_self, double choke_q,
                              double safety, double safety_q) {
  amplifier_parts_request r;
  r.blocking_C = blocking;
  r.plate_choke = given_choke{choke, c_self, choke_q};
  r.safety_choke_L = safety;
  r.safety_choke_Q = safety_q;
  return r;
}

amplifier_parts_request with_C_out(amplifier_parts_request r, double C_out) {
  r.C_out = C_out;
  return r;
}

std::vector<parts_case> cases() {
  return {
      {"tetrode at 14.2 MHz, rule-sized parts",
       {14.2e6, 2500 / 0.9, 50, 12, 3, 250, 250, 900},
       parts(80.7e-12, 62.3e-6, 2.25e-12, 80, 11.2e-6, 60)},
      // Small parts: the blocking capacitor and the plate choke move the match.
      {"3.6 MHz, small blocking capacitor and plate choke",
       {3.6e6, 2000, 50, 10, 2, 200, 200, 500},
       parts(200e-12, 80e-6, 6e-12, 50, 2e-6, 40)},
      // The tube's output capacitance at the plate, before the blocking
      // capacitor: the input node keeps C1 less it.
      {"tetrode at 14.2 MHz with 20 pF of output capacitance",
       {14.2e6, 2500 / 0.9, 50, 12, 3, 250, 250, 900},
       with_C_out(parts(80.7e-12, 62.3e-6, 2.25e-12, 80, 11.2e-6, 60), 20e-12)},
  };
}

std::string number(double x) {
  char text[40];
  std::snprintf(text, sizeof text, "%.17g", x);
  return text;
}

// The network's netlist with the parts: the source resistance ends at the
// plate, the blocking capacitor joins the plate to the input node, the plate
// choke (with its self-capacitance) goes from the plate to ground and the
// safety choke across the load. Zero-volt sources measure their currents.
std::string with_parts(std::string netlist, const amplifier_parts_request& r) {
  const std::string source = "RS emf input {rin}\n";
  const auto at = netlist.find(source);
  if (at == std::string::npos) throw std::runtime_error("no source resistance in the netlist");
  const char* w = "6.283185307179586*max(hertz,1)";
  const given_choke& c = *r.plate_choke;
  std::string added = "RS emf plate {rin}\n";
  added += ".param cb=" + number(*r.blocking_C) + " lpc=" + number(c.L) +
           " cpc=" + number(c.C_self) + " qpc=" + number(*c.Q) +
           " lsc=" + number(*r.safety_choke_L) + " qsc=" + number(*r.safety_choke_Q) + "\n";
  if (r.C_out > 0) {
    // C1 less the tube's output capacitance at the input node; C_out at the
    // plate, with the capacitors' loss.
    const std::string c1 = ".param c1=";
    const auto p = netlist.find(c1);
    if (p == std::string::npos) throw std::runtime_error("no c1 in the netlist");
    const auto end = netlist.find(' ', p + c1.size());
    const double C1 = std::stod(netlist.substr(p + c1.size(), end - p - c1.size()));
    netlist.replace(p + c1.size(), end - p - c1.size(), number(C1 - r.C_out));
    added += ".param cout=" + number(r.C_out) + "\n";
    added += "COUT plate cout_loss {cout}\n";
    added += "RCOUT cout_loss 0 R={1/(" + std::string(w) + "*cout)/qc}\n";
  }
  added += "VI_CB plate cb_sense DC 0\n";
  added += "CB cb_sense cb_loss {cb}\n";
  added += "RCB cb_loss input R={1/(" + std::string(w) + "*cb)/qc}\n";
  added += "VI_PC plate pc_sense DC 0\n";
  added += "LPC pc_sense pc_loss {lpc}\n";
  added += "RPC pc_loss 0 R={" + std::string(w) + "*lpc/qpc}\n";
  added += "CPC pc_sense 0 {cpc}\n";
  added += "VI_SC load sc_sense DC 0\n";
  added += "LSC sc_sense sc_loss {lsc}\n";
  added += "RSC sc_loss 0 R={" + std::string(w) + "*lsc/qsc}\n";
  return netlist.replace(netlist.find(source), source.size(), added);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: pinet_write_amplifier_circuits FOLDER\n");
    return 2;
  }
  const std::string folder = argv[1];
  int n = 0;
  for (const parts_case& c : cases()) {
    const design_result d = design(c.inputs);
    const network_with_parts at = analyse_with_parts(d, c.parts);
    const std::string stem = folder + "/case_" + std::to_string(n++);
    std::ofstream(stem + ".cir") << with_parts(spice_netlist(d), c.parts);
    std::ofstream txt(stem + ".txt");
    txt << "case " << c.name << "\n";
    txt << "V_plate " << number(abs(at.V_plate)) << "\n";
    txt << "V_in " << number(abs(at.V_in)) << "\n";
    txt << "V_load " << number(abs(at.V_load)) << "\n";
    txt << "I_blocking " << number(abs(at.I_blocking)) << "\n";
    txt << "I_plate_choke " << number(abs(at.I_plate_choke)) << "\n";
    txt << "I_safety_choke " << number(abs(at.I_safety_choke)) << "\n";
  }
  return 0;
}
