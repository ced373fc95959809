#include "core/math/polynomial.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sheetmc {
namespace {

/// The real roots of x^3 + B x^2 + C x + D in closed form; a lone root is given three times.
std::array<double, 3> real_cubic_roots(double B, double C, double D) {
  // x = t - B/3 turns the cubic into t^3 + p t + q.
  const double p = (3 * C - B * B) / 3;
  const double q = (2 * B * B * B - 9 * B * C + 27 * D) / 27;
  const double discriminant = p * p * p / 27 + q * q / 4;
  if (discriminant > 0 || p == 0) {
    const double root = std::sqrt(discriminant);
    const double x = -B / 3 + std::cbrt(-q / 2 + root) + std::cbrt(-q / 2 - root);
    return {x, x, x};
  }
  const double cosine = std::sqrt((q * q / 4) / (-p * p * p / 27));
  const double phi = std::acos(q > 0 ? -cosine : cosine) / 3;
  const auto root = [&](int thirds) {
    return -B / 3 + 2 * std::sqrt(-p / 3) * std::cos(phi + thirds * 2 * std::numbers::pi / 3);
  };
  return {root(0), root(1), root(2)};
}

}  // namespace

double quartic_global_minimum(double a, double b, double c, double d) {
  const std::array<double, 5> quartic = {0, d, c, b, a};
  const auto critical = real_cubic_roots(3 * b / (4 * a), 2 * c / (4 * a), d / (4 * a));
  // An even quartic has two equal minima. The later, which is the negative one, is taken, and
  // rounding must not decide otherwise: the side of every made template's phenyl hangs on it.
  constexpr double tie = 1e-13;
  double best = critical[0];
  for (const double x : critical) {
    const double lowest = polynomial(quartic, best);
    if (polynomial(quartic, x) <= lowest + tie * std::abs(lowest)) best = x;
  }
  return best;
}

double largest_cubic_root(double a, double b, double c, double d) {
  return std::ranges::max(real_cubic_roots(b / a, c / a, d / a));
}

}  // namespace sheetmc
