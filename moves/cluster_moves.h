#pragma once

#include <utility>
#include <vector>

#include "energy/neighbors/chain_contacts.h"

// Virtual-move Monte Carlo of whole chains: a seed chain takes along the chains that are bound to
// it, so that an aggregate drifts and turns as one body. The scheme is in cluster_attempt.h.

namespace sheetmc {

/// The limits of the cluster moves, and the storage that their attempts reuse.
struct cluster_workspace {
  /// The limits are `-maxneighbors` and `-maxfrustratedlinks`.
  cluster_workspace(const system_state& state, int maxneighbors, int maxfrustratedlinks);

  chain_contacts contacts;
  int max_frustrated_links;  ///< an attempt that reaches this many ends the run

  // By node, for the recruited chains: as the move would leave it, and as its inverse would.
  table<node> trialnodes, reversenodes;

  std::vector<int> pending;     ///< recruited chains whose contacts are still to be tried
  std::vector<int> cluster;     ///< recruited chains whose contacts have been
  std::vector<bool> incluster;  ///< by chain: it is in one of those two
  std::vector<std::pair<int, int>> frustratedlinks;
};

/// By up to `step` along each axis, or along x and y only unless `zmove`. The rows must allow for
/// that step.
void vmmc_translate_wholepolymer(system_state& state, cluster_workspace& work, double step,
                                 double kT, bool zmove);

/// By up to `step` radians about the seed's centre: about a random axis, or about z unless `zmove`.
/// Rejected if a chain of the cluster has a node farther than `rmax` from its own centre.
void vmmc_rotate_wholepolymer(system_state& state, cluster_workspace& work, double step, double kT,
                              double rmax, bool zmove);

}  // namespace sheetmc
