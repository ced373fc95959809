#pragma once

#include <span>
#include <vector>

#include "core/math/periodic.h"
#include "core/model/node.h"
#include "core/support/allocation.h"
#include "core/support/index_range.h"

namespace sheetmc {

/// The node indices of one monomer.
struct monomer {
  int backbone = 0;
  int sidechain = 0;
  bool operator==(const monomer&) const = default;
};

/// The most nodes a system may have, well inside what an int can index.
inline constexpr int max_nodes = 1 << 30;

/// Chains in a periodic box. The nodes lie chain after chain and monomer after monomer, each
/// backbone node (even index) followed by its side chain (odd index).
struct configuration {
  table<node> nodes;
  table<std::vector<monomer>> polymers;  ///< [chain][monomer]
  double_triple box_dimension;           ///< Å

  int Nnodes() const { return static_cast<int>(nodes.size()); }
  int Nmonomers() const { return Nnodes() / 2; }
  int Nchains() const { return static_cast<int>(polymers.size()); }
  int chainlength(int chain) const { return static_cast<int>(polymers[chain].size()); }

  const node& backbone(int chain, int m) const { return nodes[polymers[chain][m].backbone]; }
  const node& sidechain(int chain, int m) const { return nodes[polymers[chain][m].sidechain]; }

  /// A chain's nodes, empty slots included.
  index_range chain_range(int chain) const {
    return {polymers[chain].front().backbone, polymers[chain].back().sidechain + 1};
  }
  std::span<const node> nodes_in(index_range range) const {
    return std::span(nodes).subspan(range.first, range.size());
  }
  std::span<const node> chain_nodes(int chain) const { return nodes_in(chain_range(chain)); }

  /// The vector from `from` to the nearest image of `to`.
  double_triple separation(const node& from, const node& to) const {
    return minimum_image(to.r - from.r, box_dimension);
  }

  /// Appends a chain of blank nodes that know their chain and monomer.
  void add_chain(int length);

  /// Appends a chain made of copies of `sites`, renumbered, and returns the copies.
  std::span<node> add_chain(std::span<const node> sites);
};

/// Whether two nodes are a backbone node and its own side chain, or neighbours along a backbone.
/// Their bonded terms replace the hard core between them.
constexpr bool are_bonded(const node& a, const node& b) {
  if (a.chainid != b.chainid) return false;
  const int apart = a.monomerid - b.monomerid;
  if (apart == 0) return true;
  return (apart == 1 || apart == -1) && a.nodetype == backbone_type && b.nodetype == backbone_type;
}

/// No system can have more bilayers than chains.
constexpr int highest_possible_leafid(int Nchains) { return 2 * Nchains - 1; }

int largest_leafid(const configuration& config);
inline int count_bilayers(const configuration& config) {
  return bilayer_of_leaf(largest_leafid(config)) + 1;
}

/// Ends the run unless every side chain is phenyl, amino, carboxyl or empty.
void require_modelled_sidechains(const configuration& config);

/// Sets the box of a structure being built; ends the run if an edge is not a usable length.
void set_box(configuration& config, double_triple box);

/// Wraps a node of a structure being built into the box; ends the run if it is not finite or lies
/// absurdly far away.
void settle_in_box(node& site, const double_triple& box);

}  // namespace sheetmc
