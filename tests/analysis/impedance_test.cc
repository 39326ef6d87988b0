#include "analysis/impedance.h"

#include <gtest/gtest.h>

#include <cmath>

namespace pinet {
namespace {

TEST(ParallelRoundedToSingle, CombinesAndRoundsToSinglePrecision) {
  const cplx z{30, -40};
  const cplx half = parallel_rounded_to_single(z, z);
  EXPECT_EQ(half.re, 15);
  EXPECT_EQ(half.im, -20);

  const cplx a{123.456, 78.9}, b{-3.25, 1000.5};
  const cplx ab = parallel_rounded_to_single(a, b), ba = parallel_rounded_to_single(b, a);
  EXPECT_EQ(ab.re, ba.re);
  EXPECT_EQ(ab.im, ba.im);
  // Each part is a single-precision value.
  EXPECT_EQ(ab.re, static_cast<double>(static_cast<float>(ab.re)));
  EXPECT_EQ(ab.im, static_cast<double>(static_cast<float>(ab.im)));

  const cplx r = parallel_rounded_to_single(cplx{100, 0}, cplx{300, 0});
  EXPECT_EQ(r.re, 75);
  EXPECT_EQ(r.im, 0);
}

TEST(ReflectionMagnitude, ReflectionMagnitudes) {
  struct Case {
    cplx z1, z2;
    double s;
  };
  for (const Case& c :
       {Case{{50, 0}, {50, 0}, 0}, Case{{50, 0}, {0, 0}, 1}, Case{{50, 0}, {100, 0}, 1.0 / 3},
        Case{{100, 0}, {50, 0}, 1.0 / 3}, Case{{50, 0}, {0, 50}, 1}}) {
    EXPECT_NEAR(reflection_magnitude(c.z1, c.z2), c.s, 1e-15);
  }
}

}  // namespace
}  // namespace pinet
