#pragma once

#include "energy/system_state.h"

namespace sheetmc {

/// Prints the energy of the chains of three or more monomers term by term, without the hard core,
/// and returns the sum. For use from a debugger or a temporary call.
double total_energy_cellstruct_debug(const system_state& state);

}  // namespace sheetmc
