#pragma once

#include "energy/system_state.h"

namespace sheetmc {

inline constexpr int Npressuretypes = 8;

struct pressure {
  int pressuretype = 0;               ///< which edges change and what works on them: docs/moves.md
  double surfacepressure = 0;         ///< on the xy area, kcal/mol/Å^2
  double ypressure = 0;               ///< on the y edge in type 6, kcal/mol/Å^2
  double normalforceperunitarea = 0;  ///< on the z edge, kcal/mol/Å^3
};

/// Leaves in `trial` the system with its box and positions stretched by `scale`, and returns its
/// total energy: +infinity if the box is not usable. At an interface only the solvent is stretched.
double strained_energy(const system_state& state, double_triple scale, system_state& trial);

/// Tries a new box shape; `trial` is scratch. After true the caller must `rebuild_lists`. The test
/// has no volume term, also for the types that change the volume.
bool mc_aspect_ratios_cellstruct(system_state& state, system_state& trial, double maxlogaspect,
                                 double kT, const pressure& load);

}  // namespace sheetmc
