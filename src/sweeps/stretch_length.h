// How many blocks a skipping walk tries on a bound at once.
#pragma once

#include <algorithm>

namespace pinet {

// The length adapts to the network as the walk goes: after a stretch that a
// bound decides, the next is twice as long (up to `longest` blocks); after
// one it cannot decide, half as long (down to `shortest`). A length that
// failed is tried again only after a few successes, so that a walk whose
// bounds hold up to some length does not pay a failure for each success.
class stretch_length {
 public:
  stretch_length(int first, int shortest, int longest)
      : blocks_(first), shortest_(shortest), longest_(longest), ceiling_(longest + 1) {}

  int blocks() const { return blocks_; }

  void decided() {
    if (blocks_ >= ceiling_) ceiling_ = longest_ + 1;
    if (2 * blocks_ < ceiling_ || ++successes_ >= kRetryAfter) {
      blocks_ = std::min(2 * blocks_, longest_);
      successes_ = 0;
    }
  }

  // Halves the length; false when it is the shortest already.
  bool undecided() {
    successes_ = 0;
    if (blocks_ <= shortest_) return false;
    ceiling_ = blocks_;
    blocks_ /= 2;
    return true;
  }

 private:
  static constexpr int kRetryAfter = 4;  // successes
  int blocks_, shortest_, longest_;
  int ceiling_;  // the shortest length that failed lately
  int successes_ = 0;
};

}  // namespace pinet
