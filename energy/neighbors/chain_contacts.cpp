/*
 * Derives which chains touch from the neighbor rows of the phenyl and charged nodes. A full build
 * lets each chain fill its own row, whereas a renewal takes the given chains out of both sides and
 * then enters each contact in both. `touches_chain` answers for one trial node from positions
 * alone, without the rows. The node rows must be up to date before a build or renewal.
 */
#include "energy/neighbors/chain_contacts.h"

#include <algorithm>

#include "core/support/fatal.h"

namespace sheetmc {
namespace {

struct contact {
  int chain;
  bool charged;  ///< first met through a charged pair
};

// Rows hold partners out to the cut-off, skin included, so the distance is tested again against
// the bare range.
bool in_range(const cellstruct& cells, const configuration& config, const node& a, const node& b) {
  return norm_squared(config.separation(a, b)) < square(cells.range);
}

std::vector<contact> find_contacts(const system_state& state, int chain) {
  const configuration& config = state.config;
  std::vector<contact> found;
  for (const monomer& unit : config.polymers[chain]) {
    const node& site = config.nodes[unit.sidechain];
    const bool charged = is_charged(site.nodetype);
    const cellstruct& cells = charged ? state.cells.charged : state.cells.phenyl;
    for (const int j : cells.neighbors[unit.sidechain]) {
      const node& partner = config.nodes[j];
      // A chain already found is skipped, so it is listed once and `charged` stays as its first
      // pair set it.
      if (partner.chainid == chain ||
          std::ranges::find(found, partner.chainid, &contact::chain) != found.end())
        continue;
      if (in_range(cells, config, site, partner)) found.push_back({partner.chainid, charged});
    }
  }
  std::ranges::sort(found, {}, &contact::chain);
  return found;
}

/// Tells whether the row still has room afterwards.
bool append(chain_contacts& contacts, int chain, int neighbor) {
  contacts.polymerneighbors[chain].push_back(neighbor);
  // With `max_neighbors` 4, the fourth entry is stored but returns false, so a run continues with
  // at most three.
  return std::ssize(contacts.polymerneighbors[chain]) < contacts.max_neighbors;
}

void drop_contacts(chain_contacts& contacts, int chain) {
  for (const int neighbor : contacts.polymerneighbors[chain])
    if (std::erase(contacts.polymerneighbors[neighbor], chain) == 0)
      my_exit("Error: did not find reverse map.");
  contacts.polymerneighbors[chain].clear();
}

}  // namespace

bool touches_chain(const system_state& state, const node& probe, int chain) {
  bool touches = false;
  with_soft_term_of(state, probe.nodetype, [&](const cellstruct& cells, const auto& /*term*/) {
    touches = std::ranges::any_of(state.config.chain_nodes(chain), [&](const node& partner) {
      // The chain's nodes include its backbone and side chains of the other kind, which `holds`
      // filters out.
      return cells.holds(partner) && in_range(cells, state.config, probe, partner);
    });
  });
  return touches;
}

void update_neighbor_list(chain_contacts& contacts, const system_state& state) {
  contacts.polymerneighbors.assign(state.config.Nchains(), {});
  // Each contact goes into this chain's row only. The other chain's scan adds the reverse entry,
  // because the node rows are symmetric.
  for (int chain = 0; chain < state.config.Nchains(); ++chain)
    for (const contact other : find_contacts(state, chain))
      if (!append(contacts, chain, other.chain)) my_exit("max_neighbors not big enough");
}

void renew_contacts(chain_contacts& contacts, const system_state& state,
                    std::span<const int> chains, const std::vector<bool>& incluster) {
  // If two of the chains touch, dropping the first also removes it from the second's row, so the
  // second drop does not look for it.
  for (const int chain : chains) drop_contacts(contacts, chain);
  for (const int chain : chains)
    for (const contact other : find_contacts(state, chain)) {
      // A contact between two of the given chains is found from both sides; the first find has
      // already filled both rows.
      if (std::ranges::count(contacts.polymerneighbors[chain], other.chain) > 0) continue;
      // The letter tells the kind of contact, and whose row is full: this chain's, that of a chain
      // outside the cluster, or that of one inside.
      const auto row_is_full = [&](int whose) {
        // A charged contact that fills the row of a chain outside the cluster gives "def"[1], the
        // letter e.
        my_exit(
            formatted("max_neighbors not big enough (%c)", (other.charged ? "def" : "abc")[whose]));
      };
      if (!append(contacts, chain, other.chain)) row_is_full(0);
      if (!append(contacts, other.chain, chain)) row_is_full(incluster[other.chain] ? 2 : 1);
    }
}

}  // namespace sheetmc
