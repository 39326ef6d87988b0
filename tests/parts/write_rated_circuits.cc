// Writes, for the ratings' check with ngspice, the netlists of a few
// networks each driven by one of the ratings' sources and loaded by a load of
// the SWR rated, at sampled phases and at the worst-case phases, with the
// library's element voltages and currents beside each:
//
//     pinet_write_rated_circuits FOLDER
//
// FOLDER/case_N.cir is the netlist; FOLDER/case_N.txt has a line "case TEXT"
// and then "V_C1 |V|" ... "I_L2 |I|" (rms).
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "pinet/as_built.h"
#include "pinet/design.h"
#include "pinet/exports.h"
#include "pinet/ratings.h"

namespace {

using namespace pinet;

struct network_case {
  const char* name;
  design_result network;
};

std::vector<network_case> networks() {
  const design_result typical = design({7e6, 2000, 50, 12, 3, 200, 200, 100});
  parts_choice e12;
  e12.series = e_series::E12;
  return {{"typical 7 MHz as built from E12", as_built(typical, e12).result},
          {"60 MHz design", design({60e6, 800, 50, 8, 1.5, 300, 300, 200})}};
}

std::string number(double x) {
  char text[40];
  std::snprintf(text, sizeof text, "%.17g", x);
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: pinet_write_rated_circuits FOLDER\n");
    return 2;
  }
  const std::string folder = argv[1];
  const char* names[4] = {"C1", "L1", "C2", "L2"};
  int n = 0;
  for (const network_case& c : networks()) {
    const rating_sources sources = sources_of(c.network);
    for (const double swr : {2.0, 3.0}) {
      const mismatch_ratings m = ratings(c.network, swr);
      const std::pair<const char*, std::pair<drive_source, const source_ratings*>> drives[] = {
          {"source Rin", {sources.Rin, &m.source_Rin}},
          {"source 10Rin", {sources.Rin10, &m.source_10Rin}}};
      for (const auto& [drive_name, drive] : drives) {
        std::vector<std::pair<std::string, double>> phases;
        for (int k = 0; k < 8; ++k) phases.push_back({"phase", 45.0 * k});
        for (int e = 0; e < 4; ++e) {
          phases.push_back({std::string("worst peak V of ") + names[e],
                            drive.second->elements[e].peak_V.phase_deg});
          phases.push_back({std::string("worst current of ") + names[e],
                            drive.second->elements[e].current_A.phase_deg});
        }
        for (const auto& [what, phase] : phases) {
          const cplx load = load_at(c.network.inputs.Rload, swr, phase);
          const loaded_network at = loaded_at_f(c.network, load, drive.first);
          spice_circuit circuit;
          circuit.source_E = drive.first.E;
          circuit.source_R = drive.first.R;
          circuit.load_at_F = load;
          const std::string stem = folder + "/case_" + std::to_string(n++);
          std::ofstream(stem + ".cir") << spice_netlist(c.network, std::nullopt, circuit);
          std::ofstream txt(stem + ".txt");
          txt << "case " << c.name << ", SWR " << swr << ", " << drive_name << ", " << what
              << " at " << number(phase) << " deg\n";
          for (int e = 0; e < 4; ++e) {
            txt << "V_" << names[e] << " " << number(abs(at.voltage[e])) << "\n";
            txt << "I_" << names[e] << " " << number(abs(at.current[e])) << "\n";
          }
        }
      }
    }
  }
  return 0;
}
