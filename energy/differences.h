#pragma once

#include "energy/system_state.h"

// The change of the total energy if node i were replaced by `trial`: turned (`changen`) or moved
// (`changer`). The suffix names the node's kind, `hard` being the backbone. A moved trial must be
// wrapped into the box and lie within the skin of the rows.
//
// An overlap of the trial gives +infinity. The node's present hard-core energy is taken as 0.

namespace sheetmc {

double calc_energy_difference_changen_hard(const system_state& state, int i, const node& trial);
double calc_energy_difference_changen_phenyl(const system_state& state, int i, const node& trial);
double calc_energy_difference_changen_charged(const system_state& state, int i, const node& trial);

double calc_energy_difference_changer_hard(const system_state& state, int i, const node& trial);
double calc_energy_difference_changer_phenyl(const system_state& state, int i, const node& trial);
double calc_energy_difference_changer_charged(const system_state& state, int i, const node& trial);

}  // namespace sheetmc
