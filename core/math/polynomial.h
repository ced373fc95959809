#pragma once

#include <array>
#include <cstddef>

namespace sheetmc {

/// c[0] + c[1] x + c[2] x^2 + ..., evaluated from the highest power down.
template <std::size_t N>
constexpr double polynomial(const std::array<double, N>& c, double x) {
  double value = c[N - 1];
  for (std::size_t k = N - 1; k > 0; --k) value = value * x + c[k - 1];
  return value;
}

/// The x at which a x^4 + b x^3 + c x^2 + d x is smallest, for a > 0.
double quartic_global_minimum(double a, double b, double c, double d);

/// The largest real root of a x^3 + b x^2 + c x + d.
double largest_cubic_root(double a, double b, double c, double d);

}  // namespace sheetmc
