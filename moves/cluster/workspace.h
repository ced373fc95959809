#pragma once

#include <utility>
#include <vector>

#include "energy/neighbors/chain_contacts.h"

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

}  // namespace sheetmc
