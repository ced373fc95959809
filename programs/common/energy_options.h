#pragma once

#include "core/model/chemistry.h"
#include "core/model/energy_params.h"
#include "core/sheets/table_makers.h"
#include "core/support/options.h"

// The options shared by the four programs that evaluate energies.

namespace sheetmc {

/// The defaults in which those programs differ.
struct energy_defaults {
  const char* cutoff;
  const char* interface;
  const char* vacuumthickness;
};

force_field read_force_field(command_line words, const energy_defaults& defaults);

/// kcal/mol.
double read_kT(command_line words);

/// From `-saltmolarity`; no term uses it.
double read_debye_length(command_line words);

chemistry read_chemistry(command_line words);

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
