#pragma once

#include "core/model/node.h"

// Where a chain may grow: tests for a node in such a place, and generators of one.

namespace sheetmc {

/// The place of the backbone node beyond an anchor node, Å.
struct reptation_geometry {
  double perpoffset;  ///< of the target point, across the anchor's orientation and along the chain
  double paroffset;   ///< of the target point, along the anchor's orientation
  double ballradius;  ///< a new node falls within this of the target
  double r2max;       ///< an existing node must lie within the root of this
  double cosmax;      ///< upper limit of the cosine between its orientation and the anchor's
};

/// The place of a side chain on its backbone node, Å.
struct side_geometry {
  double offset;  ///< of the target point, along the backbone's orientation
  double ballradius;
  double r2max;
  double cosmin;  ///< lower limit of the cosine between the two orientations
};

/// Whether `next` lies where a chain running from `before` to `anchor` would go on.
bool in_neighborhood(const node& before, const node& anchor, const node& next,
                     const reptation_geometry& g, const double_triple& box);

bool in_side_neighborhood(const node& backbone, const node& side, const side_geometry& g,
                          const double_triple& box);

/// A copy of `before` at a random place where the chain would go on beyond `anchor`.
node reptate(const node& before, const node& anchor, const reptation_geometry& g,
             const double_triple& box);

/// A copy of `side` at a random place on `backbone`.
node side_reptate(const node& backbone, const node& side, const side_geometry& g,
                  const double_triple& box);

}  // namespace sheetmc
