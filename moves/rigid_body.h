#pragma once

#include "energy/system_state.h"
#include "energy/terms/onebody.h"

namespace sheetmc {

/// What node i of a rigid body gains apart from its pairs with the outside. Distances and angles
/// within the body stay, but near an interface its heights matter: to the one-body terms, and to
/// the mix of solvent and vacuum in its own phenyl pairs, each taken here from its lower index.
/// `inside(partner)` tells the body's nodes, and `moved(j)` is node j as the move would leave it.
template <class Inside, class Moved>
double change_with_height(const system_state& state, int i, Inside inside, Moved moved) {
  const energy_params& params = state.field.energy;
  if (params.common.interface == 0) return 0;
  const node& site = state.config.nodes[i];
  const node trial = moved(i);
  double change = onebody_change(site, trial, params);

  const auto pair = state.term<phenyl_term>();
  for (const int j : state.cells.phenyl.neighbors[i]) {
    const node& partner = state.config.nodes[j];
    if (j < i || !inside(partner)) continue;
    if (pair.weight(site) + pair.weight(partner) != pair.weight(trial) + pair.weight(moved(j)))
      change += pair(trial, moved(j)) - pair(site, partner);
  }
  return change;
}

}  // namespace sheetmc
