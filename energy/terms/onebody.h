#pragma once

#include "core/files/timeseries.h"
#include "core/model/energy_params.h"

// A node's energy near the interfaces of a solvent slab: a smooth step on leaving the solvent, and
// a Gaussian well at the surface.

namespace sheetmc {

/// The distance beyond the nearer plane: positive in the vacuum, negative in the solvent.
inline double depth_beyond_interface(double z, const charged_common& common) {
  const double middle = 0.5 * (common.lowerinterfacez + common.upperinterfacez);
  return z > middle ? z - common.upperinterfacez : common.lowerinterfacez - z;
}

double onebody_energy(const node& site, const onebody_params& p, const charged_common& common);

/// Adds the step and the well to the entries of the node's type.
void calc_onebody_energy_components(energycomponents& record, const node& site,
                                    const onebody_params& p, const charged_common& common);

double calc_onebody_difference(const node& before, const node& after, const onebody_params& p,
                               const charged_common& common);

/// The parameters of a node type; ends the run if it has none.
const onebody_params& chooseonebody(const energy_params& params, int nodetype);

/// The one-body change of a move: 0 unless those terms are on.
inline double onebody_change(const node& before, const node& after, const energy_params& params) {
  if (!params.has_onebody_terms()) return 0;
  return calc_onebody_difference(before, after, chooseonebody(params, after.nodetype),
                                 params.common);
}

}  // namespace sheetmc
