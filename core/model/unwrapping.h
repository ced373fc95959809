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

/// The mean height of a sheet thinner than half the box, wrapped into the box.
double mean_height(std::span<const node> sheet, double boxheight);

/// From the first to the last node of a bilayer; empty if no node belongs to it.
index_range bilayer_range(const configuration& config, int bilayer_index);

}  // namespace sheetmc
