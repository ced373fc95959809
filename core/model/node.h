#pragma once

#include "core/math/double_triple.h"

namespace sheetmc {

// Values of `nodetype`.
inline constexpr int empty_slot = -1;  ///< a monomer without side chain; takes part in nothing
inline constexpr int backbone_type = 0;
inline constexpr int phenyl_type = 1;
inline constexpr int amino_type = 2;
inline constexpr int carboxyl_type = 3;

inline constexpr int Nmodelled_types = 4;  ///< types below this have parameters
inline constexpr int type_limit = 10;      ///< types below this may be named in a chemistry

// Values of `sidechainclass`, besides -1 for an empty slot.
inline constexpr int charged_class = 0;
inline constexpr int ring_class = 1;

/// One interaction site.
struct node {
  double_triple r;  ///< position in the box, Å
  double_triple n;  ///< unit orientation; for a phenyl, the ring's normal
  int nodetype = 0;
  int chainid = 0;
  int monomerid = 0;  ///< place along the chain
  int sidechainclass = 0;
  int leafid = 0;

  bool operator==(const node&) const = default;
};

constexpr bool is_charged(int nodetype) {
  return nodetype == amino_type || nodetype == carboxyl_type;
}
constexpr bool is_modelled(int nodetype) { return nodetype >= 0 && nodetype < Nmodelled_types; }
constexpr bool is_empty(const node& site) { return site.nodetype < 0; }

/// Leaves 2b and 2b + 1 form bilayer b.
constexpr int bilayer_of_leaf(int leafid) { return leafid / 2; }
constexpr int bilayer_of(const node& site) { return bilayer_of_leaf(site.leafid); }

}  // namespace sheetmc
