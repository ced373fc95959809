#pragma once

#include "core/support/fatal.h"
#include "energy/terms/electrostatic.h"
#include "energy/terms/hard_core.h"
#include "energy/terms/phenyl.h"

namespace sheetmc {

/// The non-bonded energy of two nodes, by the one term that their types call for; 0 if either has
/// no model.
inline double calc_energy_pair(const node& a, const node& b, const energy_params& params,
                               const double_triple& box) {
  if (a.nodetype == phenyl_type && b.nodetype == phenyl_type) return phenyl_term{params, box}(a, b);
  if (is_charged(a.nodetype) && is_charged(b.nodetype)) return charged_term{params, box}(a, b);
  return hard_term{params, box}(a, b);
}

/// The same, but a type without a model ends the run.
inline double calc_nonbonded_energy_pair(const node& a, const node& b, const double_triple& box,
                                         const energy_params& params) {
  if (!is_modelled(a.nodetype) || !is_modelled(b.nodetype))
    my_exit("don't have energy functions for these node types!");
  return calc_energy_pair(a, b, params, box);
}

}  // namespace sheetmc
