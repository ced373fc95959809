/*
 * Tries a random shift or turn of one node and keeps it only if the Metropolis test passes. The
 * energy difference for the node's kind is a template argument, so the public functions just
 * select one and share the trial logic. Trials are made on a copy, and the state changes only
 * through the commit calls.
 */
#include "moves/single_node.h"

#include "core/math/metropolis.h"
#include "energy/differences.h"
#include "moves/commit.h"

namespace sheetmc {
namespace {

/// `force` acts on the node along x.
template <auto Difference>
void translate(system_state& state, int i, double step, double kT, double force = 0) {
  const double_triple shift = random_displacement(step);
  const moved_node trial = {i, displaced(state.config.nodes[i], shift, state.config.box_dimension)};
  // The pull lowers the energy by force times distance: a force of 2 and a shift of 0.1 along x
  // give -0.2. Using the drawn shift, not a difference of coordinates, keeps this independent of
  // the periodic box.
  if (metropolis(Difference(state, i, trial.site) - force * shift.x, kT))
    commit_moved(state, {&trial, 1});
}

template <auto Difference>
void rotate(system_state& state, int i, double step, double kT) {
  node trial = state.config.nodes[i];
  // Only the direction of the sum survives, so a small step gives a small turn, and normalising
  // restores the unit length.
  trial.n += step * rand_unit_cube();
  normalize(trial.n);
  if (metropolis(Difference(state, i, trial), kT)) commit_turned(state, i, trial);
}

// In a chain of 28 monomers, monomer 0 gets -force, monomer 27 gets +force and the rest get 0. The
// node's type is not looked at, so the caller must pass a backbone node.
double force_on(const node& site, const configuration& config, pull pulling) {
  if (site.chainid != pulling.chain) return 0;
  if (site.monomerid == 0) return -pulling.force;
  return site.monomerid == config.chainlength(pulling.chain) - 1 ? pulling.force : 0;
}

}  // namespace

void mc_translate_single_hard(system_state& state, int i, double maxtranslate, double kT) {
  translate<calc_energy_difference_changer_hard>(state, i, maxtranslate, kT);
}
void mc_translate_single_phenyl(system_state& state, int i, double maxtranslate, double kT) {
  translate<calc_energy_difference_changer_phenyl>(state, i, maxtranslate, kT);
}
void mc_translate_single_charged(system_state& state, int i, double maxtranslate, double kT) {
  translate<calc_energy_difference_changer_charged>(state, i, maxtranslate, kT);
}
void mc_translate_single_hard_pull(system_state& state, int i, double maxtranslate, double kT,
                                   pull pulling) {
  translate<calc_energy_difference_changer_hard>(
      state, i, maxtranslate, kT, force_on(state.config.nodes[i], state.config, pulling));
}

void mc_rotate_single_hard(system_state& state, int i, double maxrotate, double kT) {
  rotate<calc_energy_difference_changen_hard>(state, i, maxrotate, kT);
}
void mc_rotate_single_phenyl(system_state& state, int i, double maxrotate, double kT) {
  rotate<calc_energy_difference_changen_phenyl>(state, i, maxrotate, kT);
}
void mc_rotate_single_charged(system_state& state, int i, double maxrotate, double kT) {
  rotate<calc_energy_difference_changen_charged>(state, i, maxrotate, kT);
}

}  // namespace sheetmc
