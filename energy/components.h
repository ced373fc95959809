#pragma once

#include "core/files/timeseries.h"
#include "energy/system_state.h"

// The energy sorted into the columns of a time series. Only the cell lists are read, not the rows.

namespace sheetmc {

/// Adds the energy of one pair to its relation class and kind.
void calc_nonbonded_energy_pair_components_leafid(energycomponents& record, const node& a,
                                                  const node& b, const double_triple& box,
                                                  const energy_params& params);

/// Books node i's pairs with the nodes of `cells` around it that it is not bonded to.
void calc_nonbonded_energy_components_cellstruct_leafid(energycomponents& record,
                                                        const system_state& state,
                                                        const cellstruct& cells, int i);

/// Adds one sample of everything. Each phenyl or charged pair is booked from both of its nodes; the
/// hard core is not sampled.
void calc_cellstruct_leafid(timeseries_sums& sums, const system_state& state);

/// Ends the run if the energy is not a number, as where two bonded nodes coincide. An overlap,
/// whose energy is +infinity, passes.
void require_defined_energy(const system_state& state);

}  // namespace sheetmc
