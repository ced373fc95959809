#pragma once

#include "energy/system_state.h"

namespace sheetmc {

/// As `total_energy_from_cells`, for `Nleaves` leaves that were built with one chain to a row. Such
/// a sheet as a rule repeats every two rows, and then only two rows of each leaf are scored.
/// Whether it does is checked, and that no pair lies on a cut-off, so the result is right for any
/// structure.
double periodic_sheet_energy(system_state& state, int Nleaves);

}  // namespace sheetmc
