#pragma once

#include "moves/cluster/attempt.h"
#include "moves/cluster/translation.h"

namespace sheetmc {

/// The cluster translation with a moved chain's energies taken over all pairs of nodes, so that the
/// step is not bound by the rows' skin. It is planar at an interface. A library routine, to check
/// the fast one against.
inline void vmmc_translate_wholepolymer_slow(system_state& state, cluster_workspace& work,
                                             double step, double kT) {
  struct by_all_pairs : cluster_translation {
    double energy_with(int /*i*/, const node& copy, int chain) const {
      double energy = 0;
      for (const node& partner : state.config.chain_nodes(chain))
        energy += calc_energy_pair(copy, partner, state.field.energy, state.config.box_dimension);
      return energy;
    }
  };
  const int seed = rand_int(state.config.Nchains());
  const bool zmove = !state.field.energy.has_onebody_terms();
  const by_all_pairs motion{{state, work, cluster_translation::random_shift(step, zmove)}};
  cluster_attempt(state, work, motion, kT).run(seed);
}

}  // namespace sheetmc
