// The match at the input in the figures of the trade.
#pragma once

namespace pinet {

struct input_match {
  double SWR = 0;             // (1 + S11)/(1 - S11)
  double return_loss_dB = 0;  // -20*log10(S11)
};

// From the magnitude of S11 at F. A perfect match (S11 = 0) gives an
// infinite return loss.
input_match input_match_of(double S11);

}  // namespace pinet
