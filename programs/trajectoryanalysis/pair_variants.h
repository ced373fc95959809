#pragma once

#include "programs/trajectoryanalysis/pair_histograms.h"

// Signed orientations of the pairs of one type that lie on different chains of one leaf, closer
// than `cut`. Library routines, for histograms with `cosine_bins`; no program calls them.

namespace sheetmc {

/// Adds the cosine between the two orientations.
inline void dotproducthistosametype_nomixed(histogram& normals, const configuration& frame,
                                            int nodetype, double cut) {
  for_each_close_pair(frame, nodetype, {0, cut, 0},
                      [&](const node_pair& pair) { normals.add_bounded(pair.cosine()); });
}

/// Also adds to `mixed`, for each of the two nodes, the cosine between its orientation and the
/// direction away from the other.
inline void dotproducthistosametype(histogram& normals, histogram& mixed,
                                    const configuration& frame, int nodetype, double cut) {
  for_each_close_pair(frame, nodetype, {0, cut, 0}, [&](const node_pair& pair) {
    normals.add_bounded(pair.cosine());
    mixed.add_bounded(pair.along_separation(pair.earlier));
    mixed.add_bounded(-pair.along_separation(pair.later));
  });
}

}  // namespace sheetmc
