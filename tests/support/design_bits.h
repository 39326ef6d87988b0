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
// used differs from it).
static_assert(sizeof(design_result) == 55 * sizeof(double), "design_bits misses a field");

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
  for (double v :
       {in.F, in.Rin, in.Rload, r.Qn1, in.Qn2, in.Q01, in.Q02, in.Pin, r.Qn2max, r.k, r.Rmid})
    add(v);
  bits.push_back(std::bit_cast<std::uint32_t>(r.Qcrit));
  for (double v : {r.XC1, r.XL1, r.XC2, r.XL2, r.XC2L, r.C1 * 1000000000000.0,
                   r.C2 * 1000000000000.0, r.L1 * 1000000.0, r.L2 * 1000000.0})
    add(v);
  add_c(r.Zin);
  add(r.S11);
  add(r.S22);
  add_c(r.U);
  add_c(r.E);
  add_c(r.Uout);
  add(r.KF_U);
  add(r.KF_I);
  for (const element_stress& e : r.stresses) {
    add(e.current);
    add(e.reactive);
    add(e.loss);
  }
  for (double v : {r.band_U * 0.001, r.band_I * 0.001, r.band_S11 * 0.001, r.total_loss, r.Pout,
                   r.efficiency, r.U_abs, r.Uout_abs})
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
