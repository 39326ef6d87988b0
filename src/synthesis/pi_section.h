// First stage of a calculation: the Pi section and its loss factor.
#pragma once

#include "pinet/inputs.h"
#include "synthesis/pi_formulas.h"

namespace pinet {

struct pi_section {
  double k;     // 1 - Qn1/Q01, with the Qn1 the pass started with
  double Rmid;  // Rload*(1 + Qn2^2)
  float Qcrit;
  double Qn1;  // the one used: raised to 1.11*Qcrit when below 1.1*Qcrit
  bool raised;
  pi_elements elements;  // C2 and XC2: the Pi section's own share
};

pi_section synthesize_pi_section(const design_inputs& in);

}  // namespace pinet
