/*
 * Prices a trial node against the present one without changing the state. Each entry point picks a
 * kind of change and a pair function at compile time, and `energy_difference` adds up the bonded
 * terms, the pair terms and, for a new position, the one-body terms. The old side of the pair sum
 * comes from the energies cached with the node's row, so row and cache must match the stored nodes
 * before a call.
 */
#include "energy/differences.h"

#include <numeric>

#include "energy/partner_sums.h"
#include "energy/terms/backbone.h"
#include "energy/terms/onebody.h"
#include "energy/terms/sidechain.h"

namespace sheetmc {
namespace {

enum class change { orientation, position };

// Relies on a backbone node and its side chain being stored side by side, backbone first: the
// bonded partner is at i - 1 for a side chain and at i + 1 for a backbone node.
template <change What>
double bonded_change(const system_state& state, int i, const node& trial) {
  const configuration& config = state.config;
  const bonded_params& bonded = state.field.bonded;
  const double_triple& box = config.box_dimension;
  const node& present = config.nodes[i];

  if (trial.nodetype != backbone_type) {
    const node& backbone = config.nodes[i - 1];
    return sidechain_energy(bonded, backbone, trial, box) -
           sidechain_energy(bonded, backbone, present, box);
  }
  const node& side = config.nodes[i + 1];
  // Looked up from the trial but used for the present node too, so both must have the same place
  // in the chain.
  const backbone_neighbors around = neighbors_along_chain(config, trial);
  return sidechain_energy(bonded, trial, side, box) - sidechain_energy(bonded, present, side, box) +
         (What == change::position ? calc_backbone_bonded_difference_fourneighbors_changer(
                                         bonded, around, present, trial, box)
                                   : calc_backbone_bonded_difference_twoneighbors_changen(
                                         bonded, around, present, trial, box));
}

/// The trial's pair energies over the node's row, less those cached with the row.
template <class Term, cellstruct cellset::*Cells>
double pair_change(const system_state& state, int i, const node& trial) {
  const cellstruct& cells = state.cells.*Cells;
  // With cached energies -1.0 and -0.5 and trial energies -1.2 and 0, the change is -1.2 + 1.5 =
  // 0.3.
  return sum_over(cells.neighbors[i], state.config.nodes, trial, state.term<Term>()) -
         std::reduce(cells.pairenergies[i].begin(), cells.pairenergies[i].end());
}

constexpr auto phenyl_change = pair_change<phenyl_term, &cellset::phenyl>;
constexpr auto charged_change = pair_change<charged_term, &cellset::charged>;
double no_pair_change(const system_state& /*state*/, int /*i*/, const node& /*trial*/) { return 0; }

template <change What, auto PairChange>
double energy_difference(const system_state& state, int i, const node& trial, const char* routine) {
  if (is_empty(trial)) my_exit(formatted("trying to move a site with nodetype<0! (%s)", routine));
  double onebody = 0;
  // A turned trial is taken to keep its position, so overlaps and one-body energy are evaluated
  // for a moved one only.
  if constexpr (What == change::position) {
    // Many trials overlap, and those need nothing more.
    if (sum_over(state.cells.hard.neighbors[i], state.config.nodes, trial, state.term<hard_term>(),
                 not_bonded_to(trial)) == infinity)
      return infinity;
    onebody = onebody_change(state.config.nodes[i], trial, state.field.energy);
  }
  return bonded_change<What>(state, i, trial) + PairChange(state, i, trial) + onebody;
}

}  // namespace

// A backbone node has no pair term to add here, hence `no_pair_change`. `__func__` puts the name
// of the entry point into the fatal message.
double calc_energy_difference_changen_hard(const system_state& state, int i, const node& trial) {
  return energy_difference<change::orientation, no_pair_change>(state, i, trial, __func__);
}
double calc_energy_difference_changen_phenyl(const system_state& state, int i, const node& trial) {
  return energy_difference<change::orientation, phenyl_change>(state, i, trial, __func__);
}
double calc_energy_difference_changen_charged(const system_state& state, int i, const node& trial) {
  return energy_difference<change::orientation, charged_change>(state, i, trial, __func__);
}
double calc_energy_difference_changer_hard(const system_state& state, int i, const node& trial) {
  return energy_difference<change::position, no_pair_change>(state, i, trial, __func__);
}
double calc_energy_difference_changer_phenyl(const system_state& state, int i, const node& trial) {
  return energy_difference<change::position, phenyl_change>(state, i, trial, __func__);
}
double calc_energy_difference_changer_charged(const system_state& state, int i, const node& trial) {
  return energy_difference<change::position, charged_change>(state, i, trial, __func__);
}

}  // namespace sheetmc
