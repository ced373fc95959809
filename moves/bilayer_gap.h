#pragma once

#include "moves/restacking.h"

namespace sheetmc {

/// The move that widens the gap above bilayer `below` by dz: the bilayers after it in the node
/// array rise with the top of the box.
restacking gap_change(const configuration& config, int Nbilayers, int below, double dz);

/// Tries to change the gap above a random bilayer by up to 1 Å, and prints the new box height if it
/// does; `trial` is scratch. After true the caller must `rebuild_lists`.
bool mc_shiftbilayergap(system_state& state, system_state& trial, int Nbilayers, double kT,
                        double normalforceperunitarea);

}  // namespace sheetmc
