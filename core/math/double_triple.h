/*
 * Supplies the small vector type in which positions, directions and box edges are handled, with
 * its arithmetic as free functions. Arguments go by value and results are new values, except in
 * the compound assignments and `normalize`, which change their first argument. Nothing here knows
 * of the periodic box, so a difference of two positions is the plain one and not the nearest
 * image.
 */
#pragma once

#include <cmath>

namespace sheetmc {

/// A position, an orientation, a separation or the three edges of the box.
struct double_triple {
  double x = 0, y = 0, z = 0;
  // Compares exactly, without a tolerance, so values that differ by rounding are unequal.
  bool operator==(const double_triple&) const = default;
};

/// A cell index, or a count along each axis.
struct int_triple {
  int x = 0, y = 0, z = 0;
  bool operator==(const int_triple&) const = default;
};

/// For loops over the components: `v.*axis`.
inline constexpr double double_triple::*axes[] = {&double_triple::x, &double_triple::y,
                                                  &double_triple::z};

inline constexpr double_triple x_axis{1, 0, 0}, y_axis{0, 1, 0}, z_axis{0, 0, 1};

constexpr double square(double x) { return x * x; }

constexpr double_triple operator+(double_triple a, double_triple b) {
  return {a.x + b.x, a.y + b.y, a.z + b.z};
}
constexpr double_triple operator-(double_triple a, double_triple b) {
  return {a.x - b.x, a.y - b.y, a.z - b.z};
}
// The scalar stands on the left in a product and on the right in a quotient; the other orders are
// not defined.
constexpr double_triple operator*(double s, double_triple a) { return {s * a.x, s * a.y, s * a.z}; }
constexpr double_triple operator/(double_triple a, double s) { return {a.x / s, a.y / s, a.z / s}; }
constexpr double_triple& operator+=(double_triple& a, double_triple b) { return a = a + b; }
constexpr double_triple& operator-=(double_triple& a, double_triple b) { return a = a - b; }

constexpr double_triple add_double_triple(double_triple a, double_triple b) { return a + b; }
constexpr double_triple subtract_double_triple(double_triple a, double_triple b) { return a - b; }
constexpr double_triple scalar_multiply_double_triple(double s, double_triple a) { return s * a; }

constexpr double dot_product(double_triple a, double_triple b) {
  return a.x * b.x + a.y * b.y + a.z * b.z;
}
constexpr double_triple cross_product(double_triple a, double_triple b) {
  // Right-handed: `x_axis` cross `y_axis` gives `z_axis`, and swapping the arguments flips the
  // sign.
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
constexpr double scalar_triple_product(double_triple a, double_triple b, double_triple c) {
  // The signed volume spanned by the three vectors: positive for x, y, z in that order, and zero
  // when they lie in one plane.
  return dot_product(a, cross_product(b, c));
}

constexpr double norm_squared(double_triple a) { return dot_product(a, a); }
inline double norm(double_triple a) { return std::sqrt(norm_squared(a)); }

// Neither guards against the zero vector.
inline double_triple normed(double_triple a) { return (1 / norm(a)) * a; }
// Divides where `normed` multiplies by the reciprocal, so the two can differ in the last digit.
inline void normalize(double_triple& a) { a = a / norm(a); }

}  // namespace sheetmc
