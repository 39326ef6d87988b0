// The calculation over a few thousand designs spread across the input box,
// bit for bit, at every vector width of the sweeps: speed work on the
// calculation must leave every figure as it was. The digest is expected to
// change only with a deliberate change of the formulas; then compare the bits
// with pinet_design_bits (built with the benchmarks) before and after, and
// record the new digest, and the reference words below, with the reason.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "pinet/design.h"
#include "design/pipeline.h"
#include "support/design_bits.h"
#include "support/design_sample.h"
#include "sweeps/sweep_blocks.h"

namespace pinet {
namespace {

constexpr int kDesigns = 3000;
constexpr std::uint64_t kDigest = 0x524da2a0db5fb19bu;

// Every word of design_bits, in its order, in the first designs: a change
// there is named by design and field, where the digest only tells that
// something changed.
constexpr int kReferenceDesigns = 3;
struct field_reference {
  const char* field;
  std::uint64_t bits[kReferenceDesigns];  // designs 0, 1 and 2
};
constexpr field_reference kReference[] = {
    {"F", {0x4110f69a720209f6u, 0x410cbe55e5ce8e3cu, 0x417ee294a7dd470cu}},
    {"Rin", {0x40c3bfdb9670917au, 0x4067326d52b35108u, 0x40e50e68ef161e37u}},
    {"Rload", {0x3fbc2273c989668au, 0x40319d00cb823abbu, 0x4000e30308a3f163u}},
    {"Qn1", {0x401414021461268eu, 0x401623decc60c3d5u, 0x40406c1b5330f3a0u}},
    {"Qn2", {0x40649d65a1eda2f8u, 0x3ffb26155666d768u, 0x40426d58f847972au}},
    {"Q01", {0x40542ed4d1fdb72cu, 0x408c8c97ee7dd88cu, 0x4064e35fc8266e88u}},
    {"Q02", {0x4085d2fbe9bcc9e8u, 0x407e3fbde2552e4fu, 0x406fff481626fd21u}},
    {"Pin", {0x40523ac8d9e5e790u, 0x4000ff9412e1373au, 0x4005f20e9dd85593u}},
    {"Qn2max", {0x4072f50ee3c3808fu, 0x40089fdebb61cb6eu, 0x4061dd5f76b2a9d0u}},
    {"k", {0x3fee02a8733deba8u, 0x3fefce5e15136ae1u, 0x3fe9b5dca88cb836u}},
    {"Rmid", {0x40a75a6a06c716bfu, 0x405114be664b5f14u, 0x40a66a4842269e05u}},
    {"Qcrit", {0x000000003fbca92au, 0x000000003fa6dfe6u, 0x000000004054feadu}},
    {"XC1", {0x40a7352328979c7bu, 0x404a316739a0e000u, 0x409938967d3bdea5u}},
    {"XL1", {0x40af80dc9c65305cu, 0x4052f3e28f32ea49u, 0x409ef6a83456b582u}},
    {"XC2", {0x4034517cbde9d8f6u, 0x40327a9c1cfe7034u, 0x405122a7dfde8fdfu}},
    {"XL2", {0x40348edfaeada58au, 0x403dec7bd1159df7u, 0x4054ef9ca79058ecu}},
    {"XC2L", {0x40348f1d8f957d66u, 0x40442e962f751805u, 0x4054f42784769e49u}},
    {"C1 pF", {0x406818cbad898a5fu, 0x40c93346b9df41b1u, 0x40085b507ba2c575u}},
    {"C2 pF", {0x40db85ff25572010u, 0x40e1dc2e567bab02u, 0x4051ecc9644d7dedu}},
    {"L1 uH", {0x40a20a59d45dbb7cu, 0x40499ee6981fbd61u, 0x40237a388cd79d87u}},
    {"L2 uH", {0x40278b945aa60719u, 0x403439d1551a6ad9u, 0x3fda56deb8a105c4u}},
    {"Zin.re", {0x40c3be2e20000000u, 0x4067303620000000u, 0x40e4fcf240000000u}},
    {"Zin.im", {0xbffa12edc0000000u, 0xbfa2d2d6e0000000u, 0xc021480040000000u}},
    {"S11", {0x3f282dc916db2c81u, 0x3f2bb098591b2058u, 0x3f5aa24939de51f9u}},
    {"S22", {0x3fcffa84e4e9194du, 0x3f7847b22d9ceeedu, 0x3fd375557a3a5726u}},
    {"U.re", {0x408ad44cbc1c57acu, 0x4033da821f3ef0afu, 0x407576229469fa2du}},
    {"U.im", {0x0000000000000000u, 0x0000000000000000u, 0x0000000000000000u}},
    {"E.re", {0x409ad570848bbc7au, 0x4043db74e90ca1cdu, 0x40857f104fe9c71bu}},
    {"E.im", {0x3fc1b8e69373c3c2u, 0x3f701f5e4d5c4034u, 0x3fb1ba7d47036951u}},
    {"Uout.re", {0xbffc3a89f8cf29dcu, 0xc01743159e45f61fu, 0xbfd90e2d49730d7du}},
    {"Uout.im", {0x3ffa6a9beda778d3u, 0x3ffcb6e710ce529bu, 0x3fff62aae5114856u}},
    {"KF_U", {0x40503e5f1cd7ee0au, 0x404032574e8faff2u, 0x404d8000e345b76au}},
    {"KF_I", {0x4051819820000000u, 0x4042ba5628000000u, 0x40500b6d54000000u}},
    {"C1 current", {0x3fd27f36bcc15105u, 0x3fd8414e9cb2e278u, 0x3fcb3adb8a2fc4a4u}},
    {"C1 reactive", {0xc06f04273b209b55u, 0xc01e18cc68a1ca5cu, 0xc05243268788634cu}},
    {"C1 loss", {0x3f996892d3753baau, 0x3f48a7c55a385a69u, 0x3f7debc43f21d029u}},
    {"L1 current", {0x3fd34719b2614ab7u, 0x3fd933a3ec71f097u, 0x3fcb3fb137cd4be6u}},
    {"L1 reactive", {0x4076ddd0b8e0682bu, 0x402782acd5b95a5fu, 0x40567393bdedfadeu}},
    {"L1 loss", {0x4012209b173dd120u, 0x3f8a5a2a8f992e00u, 0x3fe1328c81035b40u}},
    {"C2 current", {0x40363f14bacca34au, 0x3fe4cbc228b1fa87u, 0x3ff2885970a31edbu}},
    {"C2 reactive", {0xc0c3a3cb34852820u, 0xc01f379a6eb2ed4cu, 0xc056fd472d6f5ae1u}},
    {"C2 loss", {0x3ff016c4c6ac2000u, 0x3f4992b8ac9ad000u, 0x3f82d53842b62800u}},
    {"L2 current", {0x4035fc8621475293u, 0x3fd61d5b4bc0f7c6u, 0x3fee52e1700c1bfeu}},
    {"L2 reactive", {0x40c368ebca82abc4u, 0x400c953d8cba5b91u, 0x4052ccd0efb16b97u}},
    {"L2 loss", {0x402c75c17bce1800u, 0x3f7e3ccf5d488800u, 0x3fd2cd3cfecc2240u}},
    {"band_U kHz", {0x3ff8000000000000u, 0x405f800000000000u, 0x4081580000000000u}},
    {"band_I kHz", {0x0000000000000000u, 0x4034800000000000u, 0x4074500000000000u}},
    {"band_S11 kHz", {0x3fe0000000000000u, 0x4022000000000000u, 0x405b800000000000u}},
    {"total_loss", {0x4033cacdf4d61f97u, 0x3f964e1d0f555254u, 0x3feb205769f288a0u}},
    {"Pout", {0x404a902ab960bf54u, 0x4000d2f7d8c28c95u, 0x3ffe53f186b766d6u}},
    {"efficiency", {0x405236da90b673b8u, 0x4058be63ebe1daffu, 0x40514647916c28f4u}},
    {"U_abs", {0x408ad44cbc1c57acu, 0x4033da821f3ef0afu, 0x407576229469fa2du}},
    {"Uout_abs", {0x400354a1399c5db3u, 0x40185832299cd2c6u, 0x4000008f872e19adu}},
};

// The first field in which two designs' words differ, or -1.
int first_differing_field(const std::vector<std::uint64_t>& a,
                          const std::vector<std::uint64_t>& b) {
  for (std::size_t f = 0; f < a.size() && f < b.size(); ++f) {
    if (a[f] != b[f]) return static_cast<int>(f);
  }
  return a.size() == b.size() ? -1 : static_cast<int>(std::min(a.size(), b.size()));
}

std::string field_name(int f) {
  return f < static_cast<int>(std::size(kReference)) ? kReference[f].field
                                                     : "word " + std::to_string(f);
}

class CalculationDigest : public ::testing::TestWithParam<lane_width> {
 protected:
  void SetUp() override {
    if (!lane_width_available(GetParam())) {
      GTEST_SKIP() << "this processor or build has no " << static_cast<int>(GetParam())
                   << "-lane width";
    }
  }
};

TEST_P(CalculationDigest, EveryFieldOfThreeThousandDesigns) {
#ifndef __GLIBC__
  // log10, hypot and pow of other math libraries differ in the last bit.
  GTEST_SKIP() << "the digest was taken with glibc's math library";
#endif
  const lane_kernels& k = kernels_for(GetParam());
  std::vector<std::vector<std::uint64_t>> designs;
  std::uint64_t total = testing::digest({});
  for (int i = 0; i < kDesigns; ++i) {
    designs.push_back(testing::design_bits(run_calculation(testing::sampled_design(i), k)));
    total = testing::digest(designs.back(), total);
  }

  ASSERT_EQ(designs[0].size(), std::size(kReference)) << "a field without a reference word";
  for (int i = 0; i < kReferenceDesigns; ++i) {
    for (std::size_t f = 0; f < std::size(kReference); ++f) {
      EXPECT_EQ(designs[i][f], kReference[f].bits[i])
          << std::hex << "design " << i << ", " << kReference[f].field;
    }
  }

  EXPECT_EQ(total, kDigest) << std::hex << "digest " << total;
  // A width that alone went wrong: the first design and field where it
  // differs from the 2-lane calculation.
  if (total != kDigest && GetParam() != lane_width::two) {
    const lane_kernels& two = kernels_for(lane_width::two);
    for (int i = 0; i < kDesigns; ++i) {
      const int f = first_differing_field(
          designs[i], testing::design_bits(run_calculation(testing::sampled_design(i), two)));
      if (f >= 0) {
        ADD_FAILURE() << "design " << i << ", " << field_name(f)
                      << ": first to differ from the 2-lane calculation";
        break;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Widths, CalculationDigest,
                         ::testing::Values(lane_width::two, lane_width::four, lane_width::eight),
                         [](const ::testing::TestParamInfo<lane_width>& width) {
                           return "lanes_" + std::to_string(static_cast<int>(width.param));
                         });

TEST(CalculationDigest, PublicEntryIsThePipeline) {
  for (std::uint64_t i = 0; i < 300; ++i) {
    const design_inputs in = testing::sampled_design(i);
    EXPECT_EQ(testing::design_bits(design(in)), testing::design_bits(run_calculation(in)));
    EXPECT_EQ(testing::design_bits(design_unchecked(in)), testing::design_bits(design(in)));
  }
}

}  // namespace
}  // namespace pinet
