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
  for (int b = 0; b < Nbilayers; ++b)
    if (const index_range sheet = bilayer_range(config, b); sheet.size() > 0)
      move.make_whole(config, sheet, mean_height(config.nodes_in(sheet), config.box_dimension.z));
  move.shifted = bilayer_range(config, rand_int(Nbilayers));
  move.shift = random_displacement(maxtranslate);
  move.dz = rand_sign() * move.shift.z;
  return try_restacking(state, trial, move, kT, normalforceperunitarea);
}

}  // namespace sheetmc
