/*
 * Shifts a cluster by one vector, drawn before growth starts and shared by each chain that joins.
 * Admission leaves copies shifted forward and backward in the workspace for the link
 * probabilities. A shift acts alike on all periodic images, so nothing is unwrapped and no cluster
 * is turned down here.
 */
#pragma once

#include "energy/partner_sums.h"
#include "moves/cluster/workspace.h"
#include "moves/commit.h"

namespace sheetmc {

/// The `Motion` of a cluster translation.
struct cluster_translation {
  const system_state& state;
  cluster_workspace& work;
  double_triple shift;

  static double_triple random_shift(double step, bool zmove) {
    if (zmove) return random_displacement(step);
    const auto component = [&] {
      const double signed_step = rand_sign() * step;
      return signed_step * rand_uniform();
    };
    // A braced list is evaluated left to right, so x is drawn before y.
    return {component(), component(), 0};
  }

  bool admit(int chain, int /*recruiter*/) {
    const configuration& config = state.config;
    for (const int i : config.chain_range(chain)) {
      work.trialnodes[i] = displaced(config.nodes[i], shift, config.box_dimension);
      work.reversenodes[i] = displaced(config.nodes[i], -1 * shift, config.box_dimension);
    }
    return true;
  }

  double energy_with(int i, const node& copy, int chain) const {
    return nonbonded_energy(state, i, copy, from_row, in_polymer(chain));
  }

  static bool is_rigid() { return true; }
};

}  // namespace sheetmc
