#pragma once

#include "core/viewer/allatom_geometry.h"
#include "core/viewer/viewer_files.h"

namespace sheetmc {

/// Writes one frame of reconstructed atoms and advances the frame counter. Every side chain must
/// be phenyl, amino, carboxyl or empty.
void output_xyz_allatom(viewer_files& files, const configuration& config,
                        const allatom_geometry& geometry = {});

}  // namespace sheetmc
