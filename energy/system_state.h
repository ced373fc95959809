#pragma once

#include <array>

#include "core/model/configuration.h"
#include "core/model/energy_params.h"
#include "energy/neighbors/cells.h"
#include "energy/terms/any_pair.h"

namespace sheetmc {

/// One cell structure for each pair term.
struct cellset {
  cellstruct hard;     ///< every node but the empty slots
  cellstruct phenyl;   ///< caches `phenyl_term`
  cellstruct charged;  ///< caches `charged_term`

  std::array<cellstruct*, 3> all() { return {&phenyl, &charged, &hard}; }
  double longest_range() const { return std::max({hard.range, phenyl.range, charged.range}); }
};

/// Unfilled structures whose rows allow for moves of up to `step` along each axis.
cellset make_cellset(const energy_params& params, double step = 0);

/// A configuration with its energy model and its neighbour lists. A simulation keeps cells, rows
/// and caches current; a trial structure that is scored only once fills just the cells.
struct system_state {
  configuration config;
  force_field field;
  cellset cells;

  /// A pair term for the present parameters and box.
  template <class Term>
  Term term() const {
    return {field.energy, config.box_dimension};
  }
};

/// Sets the interface planes and builds the cells and rows; ends the run if the box is too small.
system_state make_system_state(configuration config, const force_field& field, double step);

/// Brings cells, rows and caches up to date after the box, or many nodes, have changed.
void rebuild_lists(system_state& state);

/// Fills the cell lists, and not the rows, for a box of any size.
void sort_into_cells(system_state& state);

// Build all rows of one structure from its cell lists.
void constructneighborlist(system_state& state);
void constructneighborlist_pairenergies_phenyl(system_state& state);
void constructneighborlist_pairenergies_charged(system_state& state);

// Rebuild the row of node i, once it has been stored and moved to its cell.
void updateneighborlist(system_state& state, int i);
void updateneighborlist_pairenergies_phenyl(system_state& state, int i);
void updateneighborlist_pairenergies_charged(system_state& state, int i);

/// Calls visit(cells, term) for the pair term that a side chain of this type has besides the hard
/// core, if any.
template <class State, class Visit>
void with_soft_term_of(State& state, int nodetype, Visit visit) {
  if (nodetype == phenyl_type) visit(state.cells.phenyl, state.template term<phenyl_term>());
  if (is_charged(nodetype)) visit(state.cells.charged, state.template term<charged_term>());
}

/// Calls visit(cells, term) for every pair term that a node of this type takes part in.
template <class Visit>
void for_each_term_of(const system_state& state, int nodetype, Visit visit) {
  if (is_modelled(nodetype)) visit(state.cells.hard, state.term<hard_term>());
  with_soft_term_of(state, nodetype, visit);
}

}  // namespace sheetmc
