#pragma once

#include <vector>

#include "core/model/unwrapping.h"
#include "energy/system_state.h"

namespace sheetmc {

/// A change of the box height in which some sheets are shifted and the others stay.
struct restacking {
  std::vector<double> heights;  ///< of every node before the move, with each sheet made whole
  index_range shifted;          ///< whole chains, so that no bond is stretched
  double_triple shift;
  double dz = 0;  ///< added to the box height
  bool moves_empty_slots = true;
};

/// The `heights` of a restacking, with each bilayer at the image that `whole.centres` gives it.
std::vector<double> node_heights(const configuration& config, const whole_bilayers& whole);

/// Ends the run if there is an interface, whose planes a restacking would not carry along.
void require_no_interface(const energy_params& params);

/// Leaves the restacked system in `trial` and returns the change of the total energy. Only what the
/// move alters is scored, so that the result is exactly 0 for sheets out of each other's reach.
double restacking_change(const system_state& state, const restacking& move, system_state& trial);

/// The Metropolis test under a normal pressure, kcal/mol/Å^3, and the commit. After true the caller
/// must `rebuild_lists`.
bool try_restacking(system_state& state, system_state& trial, const restacking& move, double kT,
                    double normalforceperunitarea);

}  // namespace sheetmc
