#pragma once

#include "energy/system_state.h"

namespace sheetmc {

/// Shifts a random bilayer and at once changes the box height by the z part of that shift, with a
/// random sign; `trial` is scratch. Empty slots stay where they are. After true the caller must
/// `rebuild_lists`. A library routine: the simulation uses the gap move and the whole-bilayer
/// translation.
bool mc_translate_wholebilayer_changez_old(system_state& state, system_state& trial, int Nbilayers,
                                           double maxtranslate, double kT,
                                           double normalforceperunitarea);

}  // namespace sheetmc
