/*
 * Draws a seed chain and a random rigid map, then hands both to a cluster attempt, which grows the
 * cluster from that seed and commits it if it passes.
 */
#include "moves/cluster/cluster_moves.h"

#include "moves/cluster/attempt.h"
#include "moves/cluster/rotation.h"
#include "moves/cluster/translation.h"

namespace sheetmc {

void vmmc_translate_wholepolymer(system_state& state, cluster_workspace& work, double step,
                                 double kT, bool zmove) {
  const int seed = rand_int(state.config.Nchains());
  const cluster_translation motion{state, work, cluster_translation::random_shift(step, zmove)};
  cluster_attempt(state, work, motion, kT).run(seed);
}

void vmmc_rotate_wholepolymer(system_state& state, cluster_workspace& work, double step, double kT,
                              double rmax, bool zmove) {
  const int seed = rand_int(state.config.Nchains());
  const double angle = rand_symmetric() * step;
  // A turn about z leaves heights as they are, just as a planar shift does.
  const double_triple axis = zmove ? rand_unit_sphere() : z_axis;
  const cluster_rotation motion(state, work, forward_and_backward_matrix(angle, axis), rmax);
  cluster_attempt(state, work, motion, kT).run(seed);
}

}  // namespace sheetmc
