#pragma once

#include <span>

#include "core/math/periodic.h"
#include "core/model/energy_params.h"

// Two aromatic rings: a Gay-Berne-type well with one set of parameters in vacuum and another in
// solvent, two solvent shells, and in vacuum the rings' quadrupoles.

namespace sheetmc {

/// 1 for a ring in the solvent, falling to 0 as it leaves for the vacuum.
double solvent_weight(const node& ring, const phenyl_params& p, const double_triple& box,
                      const charged_common& common);

double phenylphenyl_energy(double phenylcutoffsquared, const node& a, const node& b,
                           const phenyl_params& p, const double_triple& box,
                           const charged_common& common);

/// The energy of two phenyl nodes.
struct phenyl_term {
  const energy_params& params;
  const double_triple& box;

  double weight(const node& ring) const {
    return solvent_weight(ring, params.phenyl, box, params.common);
  }

  double operator()(const node& a, const node& b) const {
    return phenylphenyl_energy(params.phenylcutoffsquared, a, b, params.phenyl, box, params.common);
  }
};

/// The energy of `probe` with each of `partners`.
void pair_energies(const phenyl_term& pair, const node& probe, std::span<const node> nodes,
                   std::span<const int> partners, std::span<double> energies);

}  // namespace sheetmc
