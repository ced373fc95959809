#pragma once

#include <span>

#include "core/model/energy_params.h"

// Two charged groups: the Coulomb energy between their charge sites, in a dielectric that rises to
// water's as they part, plus a bump for squeezing out the water between them.

namespace sheetmc {

/// `pa` and `pb` describe `a` and `b`. The cut-off applies to the nodes' centres.
double electrostatic_energy(double cutoffsquared, const node& a, const node& b,
                            const charged_common& common, const charged_params& pa,
                            const charged_params& pb, const double_triple& box);

/// The electrostatic energy of two nodes, 0 unless both are charged.
struct charged_term {
  const energy_params& params;
  const double_triple& box;

  double operator()(const node& a, const node& b) const {
    if (!is_charged(a.nodetype) || !is_charged(b.nodetype)) return 0;
    return electrostatic_energy(params.cutoffsquared, a, b, params.common,
                                params.charged(a.nodetype), params.charged(b.nodetype), box);
  }
};

/// The energy of `probe` with each of `partners`.
void pair_energies(const charged_term& pair, const node& probe, std::span<const node> nodes,
                   std::span<const int> partners, std::span<double> energies);

}  // namespace sheetmc
