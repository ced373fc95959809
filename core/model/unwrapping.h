#pragma once

#include <span>
#include <vector>

#include "core/model/configuration.h"

// Chains and sheets made whole across the periodic boundary. Every range of nodes given here
// begins with a backbone node; empty slots are passed over.

namespace sheetmc {

/// Moves each node to its image nearest to the node before it. Returns their mean, not wrapped.
double_triple unwrap_chain(std::span<node> chain, const double_triple& box);

/// The centre of mass of a chain, wrapped into the box.
double_triple com(std::span<const node> chain, const double_triple& box);

/// Stores the chain's centre of mass and tells whether some node lies farther than rmax from it.
bool calccomcheckr(double_triple& centre, std::span<const node> chain, double rmax,
                   const double_triple& box);

/// The backbone positions of a chain drawn whole, with monomer `anchor` at its image nearest to
/// `near`.
std::vector<double_triple> whole_backbone(const configuration& config, int chain, int anchor,
                                          double_triple near);

/// The bilayers of a configuration, each in one piece along z. Å.
struct whole_bilayers {
  std::vector<double> centres;  ///< by bilayer: its mean height, wrapped into the box
  std::vector<double> offsets;  ///< by node: its height above the centre of its bilayer
};

/// Puts every chain, unbroken, at its image nearest to the core of its bilayer. The core is where
/// the phenyl nodes are, or all nodes if there is no phenyl. It is thin, so this holds however
/// little of the box a bilayer leaves free. An empty slot is taken at its image nearest the centre.
whole_bilayers make_whole_along_z(const configuration& config);

/// From the first to the last node of a bilayer; empty if no node belongs to it.
index_range bilayer_range(const configuration& config, int bilayer_index);

}  // namespace sheetmc
