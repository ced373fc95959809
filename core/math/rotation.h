#pragma once

#include <array>

#include "core/math/double_triple.h"

namespace sheetmc {

/// M[row][column].
using matrix = std::array<std::array<double, 3>, 3>;

/// The right-handed rotation by `angle` (radians) about the unit vector `axis`.
matrix forward_matrix(double angle, double_triple axis);

struct rotation_and_inverse {
  matrix forward, backward;
};
rotation_and_inverse forward_and_backward_matrix(double angle, double_triple axis);

matrix matrix_multiply(const matrix& a, const matrix& b);

inline double_triple rotate_by_matrix(const matrix& m, double_triple v) {
  const auto row = [&](int i) { return m[i][0] * v.x + m[i][1] * v.y + m[i][2] * v.z; };
  return {row(0), row(1), row(2)};
}

}  // namespace sheetmc
