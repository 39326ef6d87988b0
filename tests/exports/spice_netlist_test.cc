/*
 * Reads the text of a generated SPICE netlist back into numbers and compares them with the design
 * it was made from. One helper collects the parameter assignments and another the analysis lines;
 * the tests check these, the title, the closing line and the voltage source.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "pinet/exports.h"
#include "support/fixed_design.h"
#include "support/text_lines.h"

namespace pinet {
namespace {

using pinet::testing::lines_of;

// name=value pairs of the .param lines.
std::map<std::string, double> parameters(const std::vector<std::string>& netlist) {
  std::map<std::string, double> values;
  for (const std::string& line : netlist) {
    if (!line.starts_with(".param ")) continue;
    // 7 is the length of ".param "; the rest of the line is split at blanks, so one line may hold
    // several pairs.
    std::istringstream in(line.substr(7));
    for (std::string pair; in >> pair;) {
      const std::size_t eq = pair.find('=');
      // For "qc=10000" eq is 2, giving the name qc and the value 10000. A name given twice keeps
      // its last value.
      values[pair.substr(0, eq)] = std::stod(pair.substr(eq + 1));
    }
  }
  return values;
}

// Keeps the order of the netlist, so the expected lists below check the order of the analyses as
// well.
std::vector<std::string> analyses(const std::vector<std::string>& netlist) {
  std::vector<std::string> found;
  for (const std::string& line : netlist) {
    if (line.starts_with("ac ")) found.push_back(line);
  }
  return found;
}

TEST(SpiceNetlist, ValuesReadBackAsTheDesignHasThem) {
  const design_result d = testing::fixed_design();
  const std::vector<std::string> netlist = lines_of(spice_netlist(d));
  // SPICE takes the first line for the title, whatever it holds.
  ASSERT_FALSE(netlist.empty());
  EXPECT_TRUE(netlist[0].starts_with("* pinet ")) << netlist[0];
  EXPECT_EQ(netlist.back(), ".end");

  const std::map<std::string, double> p = parameters(netlist);
  const std::map<std::string, double> expected = {
      {"c1", d.elements.C1}, {"l1", d.elements.L1}, {"c2", d.elements.C2},
      {"l2", d.elements.L2}, {"q01", d.inputs.Q01}, {"q02", d.inputs.Q02},
      {"qc", 10000},         {"rin", d.inputs.Rin}, {"rload", d.inputs.Rload}};
  // Comparing whole maps with exact equality makes a missing or additional parameter fail, and
  // also a value written with too few digits to give back the same double.
  EXPECT_EQ(p, expected);

  // The EMF with its phase: the input voltage comes out as the phase
  // reference, as in the design.
  for (const std::string& line : netlist) {
    if (!line.starts_with("VS ")) continue;
    std::istringstream in(line);
    std::string name, plus, minus, dc, dc_value, ac;
    double magnitude = 0, degrees = 0;
    in >> name >> plus >> minus >> dc >> dc_value >> ac >> magnitude >> degrees;
    EXPECT_EQ(plus + " " + minus + " " + dc + " " + dc_value + " " + ac, "emf 0 DC 0 AC");
    // Magnitude and phase are turned back into real and imaginary parts. The tolerance is relative
    // to the size of E, not to each part, because a part near zero would carry a rounding error
    // large in proportion to itself.
    const double radians = degrees * 3.141592653589793 / 180;
    EXPECT_NEAR(magnitude * std::cos(radians), d.match.E.re, 1e-13 * abs(d.match.E));
    EXPECT_NEAR(magnitude * std::sin(radians), d.match.E.im, 1e-13 * abs(d.match.E));
  }
}

// F is 7 MHz, so the single-point analyses are at 7000000 and 14000000. The default sweep adds a
// third line from 0.1 F to 3.5 F: 3401 points with both ends included make 3400 steps of 7000 Hz.
TEST(SpiceNetlist, AnalysesAtFAnd2FAndOverTheSweepWhenGiven) {
  const design_result d = testing::fixed_design();
  EXPECT_EQ(analyses(lines_of(spice_netlist(d))),
            (std::vector<std::string>{"ac lin 1 7000000 7000000", "ac lin 1 14000000 14000000"}));
  EXPECT_EQ(analyses(lines_of(spice_netlist(d, default_sweep(d.inputs.F)))),
            (std::vector<std::string>{"ac lin 1 7000000 7000000", "ac lin 1 14000000 14000000",
                                      "ac lin 3401 700000 24500000"}));
}

}  // namespace
}  // namespace pinet
