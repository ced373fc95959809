/*
 * Sizes the attempts' storage by nodes and chains, and fills the contact lists once at the start.
 */
#include "moves/cluster/workspace.h"

#include <algorithm>

namespace sheetmc {

// With 10 chains, a `maxneighbors` of 50 is cut to 10 and a `maxfrustratedlinks` of 5 is raised to
// 10.
cluster_workspace::cluster_workspace(const system_state& state, int maxneighbors,
                                     int maxfrustratedlinks)
    : contacts{std::min(maxneighbors, state.config.Nchains()), {}},
      max_frustrated_links(std::max(maxfrustratedlinks, state.config.Nchains())),
      trialnodes(state.config.Nnodes()),
      reversenodes(state.config.Nnodes()),
      incluster(state.config.Nchains()) {
  update_neighbor_list(contacts, state);
}

}  // namespace sheetmc
