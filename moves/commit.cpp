/*
 * Writes accepted trials into the state, either node by node with the lists renewed on the spot,
 * or by swapping in a whole trial configuration.
 */
#include "moves/commit.h"

#include "energy/neighbors/rows.h"

namespace sheetmc {

void commit_moved(system_state& state, std::span<const moved_node> moved) {
  for (const moved_node& next : moved) {
    for (cellstruct* cells : state.cells.all())
      if (cells->holds(next.site)) updatecell(*cells, next.index, next.site.r);
    state.config.nodes[next.index] = next.site;
  }
  // Only now does every row see all of its partners in their new places.
  for (const moved_node& next : moved) {
    updateneighborlist(state, next.index);
    if (next.site.nodetype == phenyl_type)
      updateneighborlist_pairenergies_phenyl(state, next.index);
    if (is_charged(next.site.nodetype)) updateneighborlist_pairenergies_charged(state, next.index);
  }
}

void commit_turned(system_state& state, int i, const node& turned) {
  state.config.nodes[i] = turned;
  // A turn in place changes no distance, so cells and rows stand and only cached energies are
  // renewed.
  with_soft_term_of(state, turned.nodetype, [&](cellstruct& cells, const auto& pair) {
    refresh_cache(cells, state.config, i, pair);
  });
}

void begin_trial(system_state& trial, const system_state& state) {
  // Only a trial without nodes gets new cells; a used one keeps its own.
  if (trial.config.nodes.empty()) trial.cells = make_cellset(state.field.energy);
  trial.config = state.config;
  trial.field = state.field;
}

void commit_trial(system_state& state, system_state& trial) {
  std::swap(state.config, trial.config);
  // This must follow the swap, since it reads the new box height from the state.
  state.field.energy.set_interface_planes(state.config.box_dimension.z);
}

}  // namespace sheetmc
