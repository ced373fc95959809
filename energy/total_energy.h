#pragma once

#include "energy/system_state.h"

namespace sheetmc {

/// The terms that belong to one chain alone: backbone, side chains and one-body.
double chain_own_energy(const configuration& config, const force_field& field, int chain);

/// The total energy, kcal/mol; +infinity if anything overlaps. The pairs are taken from the rows of
/// `cells`, which must hold all that interact in `config`; the cached energies are not used.
double total_energy_cellstruct(const configuration& config, const force_field& field,
                               const cellset& cells);

inline double total_energy_cellstruct(const system_state& state) {
  return total_energy_cellstruct(state.config, state.field, state.cells);
}

/// The same for a state that keeps no rows. Its nodes are sorted into its cells; a box of any size
/// will do.
double total_energy_from_cells(system_state& state);

}  // namespace sheetmc
