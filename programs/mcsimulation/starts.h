#pragma once

#include "core/files/configuration_file.h"
#include "core/model/energy_params.h"
#include "core/support/options.h"

namespace sheetmc {

/// The system that a run begins with.
struct starting_point {
  configuration config;
  run_record record;       ///< its interface settings replace those of the options
  bool fixed_box = false;  ///< chains in solution: no box moves
  bool zmove = false;      ///< cluster moves are not held to the xy plane
};

/// Builds or reads the start that `-ictype` and `-interface` select.
starting_point make_start(command_line words, const force_field& field);

}  // namespace sheetmc
