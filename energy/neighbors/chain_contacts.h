#pragma once

#include <span>
#include <vector>

#include "energy/system_state.h"

namespace sheetmc {

/// For each chain, the chains it is in contact with: those with which it has a phenyl pair or a
/// charged pair within the cut-off of that term. The rows are symmetric. Single-node moves do not
/// maintain them, so a chain's row is renewed before it is relied on.
struct chain_contacts {
  int max_neighbors = 0;  ///< a row that reaches this length ends the run
  std::vector<std::vector<int>> polymerneighbors;
};

/// Whether `probe`, a node or a trial copy of one, puts its chain in contact with `chain`.
bool touches_chain(const system_state& state, const node& probe, int chain);

/// Builds all rows.
void update_neighbor_list(chain_contacts& contacts, const system_state& state);

/// Renews the rows of `chains`, and their entries in other rows, from the present positions. A
/// single chain's row comes out in ascending order, whatever the order of the nodes' rows.
/// `incluster`, by chain, only selects the message for a full row.
void renew_contacts(chain_contacts& contacts, const system_state& state,
                    std::span<const int> chains, const std::vector<bool>& incluster);

}  // namespace sheetmc
