#pragma once

#include <algorithm>

#include "core/math/periodic.h"
#include "core/model/node.h"

// The internal coordinates of a chain: what the bonded terms depend on and the analysis measures.

namespace sheetmc {

/// From one backbone node to the next along the chain.
struct bond {
  double_triple direction;  ///< unit vector
  double normr;             ///< length
};

inline bond bond_between(const node& from, const node& to, const double_triple& box) {
  const double_triple d = minimum_image(to.r - from.r, box);
  const double length = norm(d);
  return {(1 / length) * d, length};
}

/// The bend variable at a node of orientation n: the dot product of its two bond directions after
/// projection onto the plane normal to n.
inline double tripleproduct(const bond& left, const bond& right, double_triple n) {
  return dot_product(left.direction, right.direction) -
         dot_product(left.direction, n) * dot_product(right.direction, n);
}

/// A side chain as seen from its backbone node, d being the vector between them.
struct sidechain_coordinates {
  double rparallel;  ///< d along the backbone's orientation
  double rperp;      ///< d across it
  double ndotn;      ///< cosine between the two orientations
  double rdotn;      ///< d along the side chain's orientation
};

inline sidechain_coordinates coordinates_of(const node& backbone, const node& side,
                                            const double_triple& box) {
  const double_triple d = minimum_image(side.r - backbone.r, box);
  const double rparallel = dot_product(d, backbone.n);
  // On the backbone's axis, rounding can leave the difference just below zero.
  const double rperp = std::sqrt(std::max(0.0, norm_squared(d) - square(rparallel)));
  return {rparallel, rperp, dot_product(backbone.n, side.n), dot_product(d, side.n)};
}

}  // namespace sheetmc
