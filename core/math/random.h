#pragma once

#include <cstdlib>

#include "core/math/double_triple.h"

// Every random number comes from std::rand. The order and the number of draws decide a run's
// course, so two draws never share an expression whose order of evaluation is open.

namespace sheetmc {

inline constexpr int largest_draw = 2147483647;
static_assert(RAND_MAX == largest_draw, "the draws assume a 31-bit generator");

/// Uniform in [0, 1]; both ends can occur.
inline double rand_uniform() { return std::rand() / static_cast<double>(largest_draw); }

/// Uniform in [-1, 1].
inline double rand_symmetric() { return 2 * rand_uniform() - 1; }

/// Uniform in 0 ... n - 1. Draws above the last whole multiple of n would favour small remainders
/// and are made again.
inline int rand_int(int n) {
  const int limit = largest_draw - largest_draw % n;
  int draw = std::rand();
  while (draw >= limit) draw = std::rand();
  return draw % n;
}

inline int rand_sign() { return 2 * rand_int(2) - 1; }

/// Uniform in [-1, 1]^3. Braces evaluate in order: x, y, z.
inline double_triple rand_unit_cube() {
  return {rand_symmetric(), rand_symmetric(), rand_symmetric()};
}

inline double_triple rand_unit_ball() {
  double_triple point = rand_unit_cube();
  while (norm_squared(point) >= 1) point = rand_unit_cube();
  return point;
}

/// The ball never yields its centre: no draw is exactly half of `largest_draw`.
inline double_triple rand_unit_sphere() { return normed(rand_unit_ball()); }

}  // namespace sheetmc
