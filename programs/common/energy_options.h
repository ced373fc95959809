#pragma once

#include "core/model/chemistry.h"
#include "core/model/energy_params.h"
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

}  // namespace sheetmc
