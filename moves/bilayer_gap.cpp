/*
 * Builds and tries the move that changes one gap in a stack of bilayers. The stack is first
 * unwrapped around the bilayer below the gap, so that the shift acts on heights in stacking order.
 */
#include "moves/bilayer_gap.h"

#include <cstdio>

#include "core/math/random.h"
#include "core/model/unwrapping.h"

namespace sheetmc {

restacking gap_change(const configuration& config, int Nbilayers, int below, double dz) {
  whole_bilayers whole = make_whole_along_z(config);
  if (std::ssize(whole.centres) < Nbilayers) whole.centres.resize(Nbilayers);
  const double reference = whole.centres[below];
  for (int b = 0; b < Nbilayers; ++b) {
    // Earlier bilayers are taken at their image below the gap, later ones at that above it.
    const int side = b < below ? -1 : 1;
    double& centre = whole.centres[b];
    // In a box 100 high with the reference at 90, a later bilayer at 10 is taken at 110, and an
    // earlier one at 95 is taken at -5.
    centre = reference + side * wrapped(side * (centre - reference), config.box_dimension.z);
  }
  // If `below` is the last bilayer, no bilayer rises and the gap that changes is the one across
  // the top of the box.
  const index_range above = {bilayer_range(config, below).past, config.Nnodes()};
  return {node_heights(config, whole), above, dz * z_axis, dz};
}

bool mc_shiftbilayergap(system_state& state, system_state& trial, int Nbilayers, double kT,
                        double normalforceperunitarea) {
  const int below = rand_int(Nbilayers);
  const restacking move = gap_change(state.config, Nbilayers, below, rand_symmetric());
  // Read beforehand, since an accepted move changes the box in `state`.
  const double old_height = state.config.box_dimension.z;
  if (!try_restacking(state, trial, move, kT, normalforceperunitarea)) return false;
  std::printf("box from %f to %f\n", old_height, state.config.box_dimension.z);
  return true;
}

}  // namespace sheetmc
