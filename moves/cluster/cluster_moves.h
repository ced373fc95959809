#pragma once

#include "moves/cluster/workspace.h"

// Virtual-move Monte Carlo of whole chains: a seed chain takes along the chains that are bound to
// it, so that an aggregate drifts and turns as one body. The scheme is in attempt.h.

namespace sheetmc {

/// By up to `step` along each axis, or along x and y only unless `zmove`. The rows must allow for
/// that step.
void vmmc_translate_wholepolymer(system_state& state, cluster_workspace& work, double step,
                                 double kT, bool zmove);

/// By up to `step` radians about the seed's centre: about a random axis, or about z unless `zmove`.
/// Rejected if a chain of the cluster has a node farther than `rmax` from its own centre.
void vmmc_rotate_wholepolymer(system_state& state, cluster_workspace& work, double step, double kT,
                              double rmax, bool zmove);

}  // namespace sheetmc
