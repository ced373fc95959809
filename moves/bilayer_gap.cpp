#include "moves/bilayer_gap.h"

#include <cstdio>

#include "core/math/random.h"
#include "core/model/unwrapping.h"

namespace sheetmc {

restacking gap_change(const configuration& config, int Nbilayers, int below, double dz) {
  const double boxheight = config.box_dimension.z;
  const int block_size = config.Nnodes() / Nbilayers;
  const auto block = [&](int b) {
    return index_range{b * block_size, b + 1 == Nbilayers ? config.Nnodes() : (b + 1) * block_size};
  };
  const auto centre_of = [&](int b) { return mean_height(config.nodes_in(block(b)), boxheight); };

  restacking move = {{}, {block(below).past, config.Nnodes()}, dz * z_axis, dz};
  const double reference = centre_of(below);
  for (int b = 0; b < Nbilayers; ++b) {
    // Earlier blocks are taken at their image below the gap, later ones at that above it.
    const int side = b < below ? -1 : 1;
    move.make_whole(config, block(b),
                    reference + side * wrapped(side * (centre_of(b) - reference), boxheight));
  }
  return move;
}

bool mc_shiftbilayergap(system_state& state, system_state& trial, int Nbilayers, double kT,
                        double normalforceperunitarea) {
  const int below = rand_int(Nbilayers);
  const restacking move = gap_change(state.config, Nbilayers, below, rand_symmetric());
  const double old_height = state.config.box_dimension.z;
  if (!try_restacking(state, trial, move, kT, normalforceperunitarea)) return false;
  std::printf("box from %f to %f\n", old_height, state.config.box_dimension.z);
  return true;
}

}  // namespace sheetmc
