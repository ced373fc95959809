#pragma once

#include <cstdlib>
#include <ctime>

namespace sheetmc {

/// Seeds the generator from the clock: once when it is made, and again on request.
class clock_seed {
 public:
  clock_seed() { std::srand(static_cast<unsigned>(last_)); }

  /// The same seed twice would replay the same numbers, so within one second nothing happens.
  void reseed(std::time_t now) {
    if (now == last_) return;
    last_ = now;
    std::srand(static_cast<unsigned>(now));
  }

 private:
  std::time_t last_ = std::time(nullptr);
};

}  // namespace sheetmc
