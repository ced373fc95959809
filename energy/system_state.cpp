/*
 * Builds the three cell structures of a `system_state` and keeps them and their neighbour rows
 * current. `make_system_state` does the full setup once, `rebuild_lists` renews everything after a
 * large change, and the update functions redo the row of one node in one structure. Rows are made
 * from the cell lists, so the cell lists are filled first.
 */
#include "energy/system_state.h"

#include <utility>

#include "energy/neighbors/rows.h"

namespace sheetmc {
namespace {

void fill_lists(system_state& state) {
  for (cellstruct* cells : state.cells.all()) cellconstructdoublylinked(*cells, state.config);
  constructneighborlist_pairenergies_phenyl(state);
  constructneighborlist_pairenergies_charged(state);
  constructneighborlist(state);
}

}  // namespace

cellset make_cellset(const energy_params& params, double step) {
  // The type bounds are half-open, so the phenyl structure holds one type and the charged one runs
  // from amino up to and including carboxyl. Two ranges are stored squared, hence the roots.
  return {
      make_cellstruct({backbone_type, Nmodelled_types}, params.largest_diameter(), step),
      make_cellstruct({phenyl_type, phenyl_type + 1}, std::sqrt(params.phenylcutoffsquared), step),
      make_cellstruct({amino_type, carboxyl_type + 1}, std::sqrt(params.cutoffsquared), step),
  };
}

void sort_into_cells(system_state& state) {
  for (cellstruct* cells : state.cells.all()) {
    // The grid has to fit the present box before nodes are sorted into it. Rows are left as they
    // were and may be stale afterwards.
    size_grid(*cells, state.config);
    cellconstructdoublylinked(*cells, state.config);
  }
}

system_state make_system_state(configuration config, const force_field& field, double step) {
  system_state state{std::move(config), field, make_cellset(field.energy, step)};
  // `config` has been moved from, so the box is read from `state`. The planes go into the state's
  // own copy of the parameters, before `fill_lists` hands these to the pair terms.
  state.field.energy.set_interface_planes(state.config.box_dimension.z);
  for (cellstruct* cells : state.cells.all()) configure_cells_struct(*cells, state.config);
  allocate_linklist_pairenergies(state.cells.phenyl, state.config.Nnodes());
  allocate_linklist_pairenergies(state.cells.charged, state.config.Nnodes());
  allocate_linklist(state.cells.hard, state.config.Nnodes());
  fill_lists(state);
  return state;
}

void rebuild_lists(system_state& state) {
  for (cellstruct* cells : state.cells.all()) change_cells_doublylinked(*cells, state.config);
  fill_lists(state);
}

void constructneighborlist(system_state& state) {
  // `no_cache` stands in for a pair term here, as hard-core rows keep no energies.
  construct_rows(state.cells.hard, state.config, no_cache{});
}
void constructneighborlist_pairenergies_phenyl(system_state& state) {
  construct_rows(state.cells.phenyl, state.config, state.term<phenyl_term>());
}
void constructneighborlist_pairenergies_charged(system_state& state) {
  construct_rows(state.cells.charged, state.config, state.term<charged_term>());
}

void updateneighborlist(system_state& state, int i) {
  update_row(state.cells.hard, state.config, i, no_cache{});
}
void updateneighborlist_pairenergies_phenyl(system_state& state, int i) {
  update_row(state.cells.phenyl, state.config, i, state.term<phenyl_term>());
}
void updateneighborlist_pairenergies_charged(system_state& state, int i) {
  update_row(state.cells.charged, state.config, i, state.term<charged_term>());
}

}  // namespace sheetmc
