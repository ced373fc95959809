/*
 * Builds and combines rotation matrices that act on column vectors from the left.
 */
#include "core/math/rotation.h"

namespace sheetmc {

matrix forward_matrix(double angle, double_triple axis) {
  const double c = std::cos(angle), s = std::sin(angle), t = 1 - c;
  const auto [x, y, z] = axis;
  // A quarter turn about z has c = 0, s = 1, t = 1 and takes x to y.
  return {{{t * x * x + c, t * x * y - s * z, t * x * z + s * y},
           {t * x * y + s * z, t * y * y + c, t * y * z - s * x},
           {t * x * z - s * y, t * y * z + s * x, t * z * z + c}}};
}

rotation_and_inverse forward_and_backward_matrix(double angle, double_triple axis) {
  // Reversing the angle flips only the sine terms, which gives the inverse.
  return {forward_matrix(angle, axis), forward_matrix(-angle, axis)};
}

// The product applies `b` first, then `a`.
matrix matrix_multiply(const matrix& a, const matrix& b) {
  matrix product{};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      for (int k = 0; k < 3; ++k) product[i][j] += a[i][k] * b[k][j];
  return product;
}

}  // namespace sheetmc
