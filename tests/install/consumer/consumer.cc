// Uses the installed library as its users would: checks inputs, designs the
// typical network and compares a few figures with the programs' results.
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "pinet/pinet.h"

namespace {

int failures = 0;

void expect(bool ok, const char* what) {
  if (!ok) {
    std::printf("FAIL: %s\n", what);
    ++failures;
  }
}

bool near(double value, double expected, double tolerance) {
  return std::abs(value - expected) <= tolerance;
}

pinet::design_inputs typical_design() {
  return {
      .F = 7e6, .Rin = 2000, .Rload = 50, .Qn1 = 12, .Qn2 = 3, .Q01 = 200, .Q02 = 200, .Pin = 100};
}

}  // namespace

int main() {
  expect(std::string_view(pinet::kVersion) == PINET_PACKAGE_VERSION,
         "the package version is the library's version");

  pinet::design_inputs too_high = typical_design();
  too_high.F = 70e6;
  expect(pinet::check_inputs(typical_design()).empty(), "the typical design is accepted");
  const std::vector<pinet::limit_breach> breaches = pinet::check_inputs(too_high);
  expect(breaches.size() == 1 && breaches.front().rule.subject == pinet::quantity::F &&
             !breaches.front().message().empty(),
         "F = 70 MHz breaks the limit of F alone");

  const pinet::design_result r = pinet::design(typical_design());
  std::printf("C1 = %.3f pF, L1 = %.3f uH\n", r.elements.C1 * 1e12, r.elements.L1 * 1e6);
  expect(near(r.elements.C1 * 1e12, 92.515, 0.0005), "C1 = 92.515 pF");
  expect(near(r.elements.L1 * 1e6, 8.117, 0.0005), "L1 = 8.117 uH");

  bool refused = false;
  try {
    pinet::design(too_high);
  } catch (const std::invalid_argument&) {
    refused = true;
  }
  expect(refused, "design() refuses F = 70 MHz with std::invalid_argument");

  std::printf("%d failed\n", failures);
  return failures == 0 ? 0 : 1;
}
