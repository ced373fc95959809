#pragma once

#include "core/sheets/table_makers.h"
#include "core/support/options.h"

// The options that shape a template, in every program that makes or reads one.

namespace sheetmc {

/// Reads `-boxheight` and `-phenylcode`, which no template file holds.
void read_template_scalars(command_line words, sheet_lattice& lattice);

/// The defaults of `-backbonezzigzag`, `-backbonenz` and `-backbonephi`.
struct pose_defaults {
  const char* zigzag = "1.54313";
  const char* nz = "0.837134";
  const char* phi = "1.94271";
};
backbone_pose read_backbone_pose(command_line words, const pose_defaults& defaults = {});

leaf_stacking read_leaf_stacking(command_line words);

}  // namespace sheetmc
