#pragma once

#include "energy/system_state.h"

// Metropolis moves of node i. The suffix names the node's kind, `hard` being the backbone. Every
// proposal is as likely as its reverse, so the plain test obeys detailed balance.

namespace sheetmc {

// By up to `maxtranslate` along each axis; the rows must allow for that step.
void mc_translate_single_hard(system_state& state, int i, double maxtranslate, double kT);
void mc_translate_single_phenyl(system_state& state, int i, double maxtranslate, double kT);
void mc_translate_single_charged(system_state& state, int i, double maxtranslate, double kT);

/// A force, kcal/mol/Å, on the end nodes of one chain's backbone: towards -x on the first and
/// towards +x on the last.
struct pull {
  int chain;
  double force;
};
void mc_translate_single_hard_pull(system_state& state, int i, double maxtranslate, double kT,
                                   pull pulling);

// Up to `maxrotate` is added to each component of the orientation, which is then normalised.
void mc_rotate_single_hard(system_state& state, int i, double maxrotate, double kT);
void mc_rotate_single_phenyl(system_state& state, int i, double maxrotate, double kT);
void mc_rotate_single_charged(system_state& state, int i, double maxrotate, double kT);

}  // namespace sheetmc
