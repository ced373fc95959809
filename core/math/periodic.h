#pragma once

#include <cmath>

#include "core/math/double_triple.h"

namespace sheetmc {

/// The longest box edge or coordinate, Å. Beyond it a double no longer holds the eight decimals of
/// a restart file.
inline constexpr double max_length = 1e8;

inline bool is_usable_box(double_triple box) {
  const auto usable = [](double edge) { return edge > 0 && edge <= max_length; };
  return usable(box.x) && usable(box.y) && usable(box.z);
}

/// x moved by whole periods into [0, period]. The upper end is reached only by rounding, from just
/// below zero.
inline double wrapped(double x, double period) {
  if (x > 0 && x < period) [[likely]]
    return x;
  return x - period * std::floor(x / period);
}

/// d moved by whole periods into [-period/2, period/2). The cases met between two points of the box
/// avoid the division.
inline double minimum_image(double d, double period) {
  if (std::abs(d) < 0.5 * period) [[likely]]
    return d;
  const double shifted = d - std::copysign(period, d);
  if (std::abs(shifted) < 0.5 * period) [[likely]]
    return shifted;
  return d - period * std::floor(d / period + 0.5);
}

/// The number of periods that `minimum_image` takes off d.
inline double periods_in(double d, double period) { return std::floor(d / period + 0.5); }

inline double_triple wrapped(double_triple p, const double_triple& box) {
  return {wrapped(p.x, box.x), wrapped(p.y, box.y), wrapped(p.z, box.z)};
}

inline double_triple minimum_image(double_triple d, const double_triple& box) {
  return {minimum_image(d.x, box.x), minimum_image(d.y, box.y), minimum_image(d.z, box.z)};
}

/// The minimum image for loops over many pairs: without a branch or a division. At exactly half an
/// edge it may take either image.
class periodic_box {
 public:
  explicit periodic_box(const double_triple& edges)
      : edges_(edges), inverse_{1 / edges.x, 1 / edges.y, 1 / edges.z} {}

  double_triple minimum_image(double_triple d) const {
    return {d.x - edges_.x * rounded(d.x * inverse_.x), d.y - edges_.y * rounded(d.y * inverse_.y),
            d.z - edges_.z * rounded(d.z * inverse_.z)};
  }

 private:
  /// A double of this size has no fraction, so adding it rounds to a whole number.
  static double rounded(double x) { return (x + 0x1.8p52) - 0x1.8p52; }

  double_triple edges_, inverse_;
};

inline void fmod_double_triple(double_triple& p, const double_triple& box) { p = wrapped(p, box); }

inline void recenter_double_triple(double_triple& d, const double_triple& box) {
  d = minimum_image(d, box);
}

/// The periodic image of a that lies nearest to b.
inline double_triple nearest_image(double_triple a, double_triple b, const double_triple& box) {
  return b + minimum_image(a - b, box);
}

}  // namespace sheetmc
