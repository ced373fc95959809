/*
 * Sets up a restacking that displaces one random bilayer and changes the box height by the same
 * amount as the z part, then leaves the trial and its acceptance to try_restacking.
 */
#include "moves/bilayer_changez.h"

#include "core/model/unwrapping.h"
#include "moves/commit.h"
#include "moves/restacking.h"

namespace sheetmc {

bool mc_translate_wholebilayer_changez_old(system_state& state, system_state& trial, int Nbilayers,
                                           double maxtranslate, double kT,
                                           double normalforceperunitarea) {
  const configuration& config = state.config;
  restacking move;
  move.heights = node_heights(config, make_whole_along_z(config));
  move.moves_empty_slots = false;
  move.shifted = bilayer_range(config, rand_int(Nbilayers));
  move.shift = random_displacement(maxtranslate);
  // The sign is drawn separately, so a bilayer that rises by 0.3 may go with a box 0.3 taller or
  // 0.3 lower.
  move.dz = rand_sign() * move.shift.z;
  return try_restacking(state, trial, move, kT, normalforceperunitarea);
}

}  // namespace sheetmc
