#pragma once

#include "energy/system_state.h"

// Metropolis moves that shift a whole chain or bilayer by up to `maxtranslate` along each axis; the
// rows must allow for that step. Empty slots stay where they are.

namespace sheetmc {

void mc_translate_wholepolymer(system_state& state, double maxtranslate, double kT);

void mc_translate_wholebilayer(system_state& state, int Nbilayers, double maxtranslate, double kT);

}  // namespace sheetmc
