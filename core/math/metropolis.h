#pragma once

#include <cmath>
#include <limits>

#include "core/math/random.h"

namespace sheetmc {

/// The energy of an overlap.
inline constexpr double infinity = std::numeric_limits<double>::infinity();

/// Moves differ in what they do at equality. That has no weight in an average, but it decides how
/// many numbers a run draws.
struct tie_rule {
  bool certain_at_one = false;     ///< p = 1 is accepted without a draw
  bool accept_equal_draw = false;  ///< a draw equal to p accepts
};

/// Accepts an energy change with probability min(1, p), p = exp(-change/kT). A change of +infinity
/// or NaN (an overlap before and after) spends its draw and is always rejected.
inline bool metropolis(double change, double kT, tie_rule ties = {}) {
  const double p = std::exp(-change / kT);
  if (p > 1 || (p == 1 && ties.certain_at_one)) return true;
  const double u = rand_uniform();
  return p > u || (p == u && p > 0 && ties.accept_equal_draw);
}

}  // namespace sheetmc
