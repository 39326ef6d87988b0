// Every field of a design_state as raw bits, and a digest of them, to tell
// whether a change of the code changed any figure in its last bit.
#pragma once

#include <bit>
#include <cstdint>
#include <vector>

#include "design_state.h"

namespace pinet::testing {

// A field added to design_state must be added to design_bits too.
static_assert(sizeof(design_state) == 53 * sizeof(double), "design_bits misses a field");

// The fields in declaration order; Qcrit is single precision and takes the
// low half of its word.
inline std::vector<std::uint64_t> design_bits(const design_state& s) {
  std::vector<std::uint64_t> bits;
  auto add = [&bits](double v) { bits.push_back(std::bit_cast<std::uint64_t>(v)); };
  auto add_c = [&add](cplx z) {
    add(z.re);
    add(z.im);
  };
  for (double v : {s.F, s.Rin, s.Rload, s.Qn1, s.Qn2, s.Q01, s.Q02, s.Pin, s.Qn2max, s.k, s.Rmid})
    add(v);
  bits.push_back(std::bit_cast<std::uint32_t>(s.Qcrit));
  for (double v : {s.XC1, s.XL1, s.XC2, s.XL2, s.XC2L, s.C1, s.C2, s.L1, s.L2}) add(v);
  add_c(s.Zin);
  add(s.S11);
  add(s.S22);
  add_c(s.U);
  add_c(s.E);
  add_c(s.Uout);
  add(s.KF_U);
  add(s.KF_I);
  for (const element_stress& e : s.stresses) {
    add(e.current);
    add(e.reactive);
    add(e.loss);
  }
  for (double v :
       {s.band_U, s.band_I, s.band_S11, s.total_loss, s.Pout, s.efficiency, s.U_abs, s.Uout_abs})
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
