#pragma once

#include "core/model/energy_params.h"
#include "core/viewer/viewer_files.h"

namespace sheetmc {

/// The radius drawn for each node type, Å.
struct cg_radii {
  double backboneradius, phenylradius, aminoradius, carboxylradius;

  static cg_radii of_hard_cores(const energy_params& params) {
    return {params.backboneradius, params.phenylradius, params.amino.radius,
            params.carboxyl.radius};
  }
};

/// One atom for every node that is not an empty slot.
int count_cg_atoms(const configuration& config);

/// Writes one frame with the nodes as atoms and advances the frame counter. Ends the run, before
/// it touches a file, if a side chain is of a type that has no model.
void output_xyz_cg(viewer_files& files, const configuration& config, const cg_radii& radii);

}  // namespace sheetmc
