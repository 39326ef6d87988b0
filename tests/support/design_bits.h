// Every figure of a design_result as raw bits, and a digest of them, to tell
// whether a change of the code changed any figure in its last bit.
#pragma once

#include <bit>
#include <cstdint>
#include <vector>

#include "pinet/result.h"

namespace pinet::testing {

// A field added to design_result must be added to design_bits too. Two are
// left out on purpose, so that the digest keeps its value from before the
// result had them: the typed Qn1 (an input) and Qn1_raised (whether the Qn1
// used differs from it). The magnitudes of the input and load voltages,
// once fields of their own, stay among the words, as the figures that the
// screen shows.
static_assert(sizeof(design_result) == 53 * sizeof(double), "design_bits misses a field");

// The words in a fixed order, the element values and the bandwidths in the
// display units of the screen (pF, uH, kHz), so that the digest also guards
// those conversions; Qcrit is single precision and takes the low half of its
// word.
inline std::vector<std::uint64_t> design_bits(const design_result& r) {
  std::vector<std::uint64_t> bits;
  auto add = [&bits](double v) { bits.push_back(std::bit_cast<std::uint64_t>(v)); };
  auto add_c = [&add](cplx z) {
    add(z.re);
    add(z.im);
  };
  const design_inputs& in = r.inputs;
  for (double v : {in.F, in.Rin, in.Rload, r.synthesis.Qn1, in.Qn2, in.Q01, in.Q02, in.Pin,
                   r.synthesis.Qn2max, r.synthesis.k, r.synthesis.Rmid})
    add(v);
  bits.push_back(std::bit_cast<std::uint32_t>(r.synthesis.Qcrit));
  for (double v :
       {r.synthesis.XC1, r.synthesis.XL1, r.synthesis.XC2, r.synthesis.XL2, r.synthesis.XC2L,
        r.elements.C1 * 1000000000000.0, r.elements.C2 * 1000000000000.0, r.elements.L1 * 1000000.0,
        r.elements.L2 * 1000000.0})
    add(v);
  add_c(r.match.Zin);
  add(r.match.S11);
  add(r.match.S22);
  add_c(r.match.V_in);
  add_c(r.match.E);
  add_c(r.match.V_load);
  add(r.harmonics.KF_U);
  add(r.harmonics.KF_I);
  for (const element_stress& e : r.stresses) {
    add(e.current);
    add(e.reactive);
    add(e.loss);
  }
  for (double v : {r.bands.U * 0.001, r.bands.I * 0.001, r.bands.S11 * 0.001, r.power.loss,
                   r.power.Pout, r.power.efficiency, abs(r.match.V_in), abs(r.match.V_load)})
    add(v);
  return bits;
}

// 64-bit FNV-1a over the bytes of the words, lowest byte first.
inline std::uint64_t digest(const std::vector<std::uint64_t>& words,
                            std::uint64_t h = 0xcbf29ce484222325) {
  for (std::uint64_t w : words) {
    for (int byte = 0; byte < 8; ++byte) {
      h ^= (w >> (8 * byte)) & 0xff;
      h *= 0x100000001b3;
    }
  }
  return h;
}

}  // namespace pinet::testing
