#pragma once

#include "core/model/configuration.h"
#include "core/model/energy_params.h"
#include "core/sheets/sheet_template.h"

// Each builder sets the box and lays every chain of `config` straight along x. `xchains` is the
// number of chains in a row. In two leaves, the first half of the chains form leaf 0; a
// `leafsymmetry` of -1 makes the chains of leaf 1 run the other way.

namespace sheetmc {

/// A monolayer on the upper interface plane, one chain to a row, centred along x.
void initialize_periodic_monolayer(configuration& config, const monolayer& sheet,
                                   const energy_params& params);

/// A monolayer on the upper interface plane.
void initialize_periodic_monolayer_xchains(configuration& config, const monolayer& sheet,
                                           int xchains, const energy_params& params);

/// Leaf 0 on the upper interface plane, and leaf 1, its mirror image, on the lower.
void initialize_periodic_monolayer_xchains_bothinterfaces(configuration& config,
                                                          const monolayer& sheet, int xchains,
                                                          const energy_params& params);

/// A bilayer at half height, one chain to a row, centred along x. It leaves `leafid` alone.
void initialize_periodic_bilayer(configuration& config, const bilayer& sheet, int leafsymmetry);

/// A bilayer at half height.
void initialize_periodic_bilayer_xchains(configuration& config, const bilayer& sheet,
                                         int leafsymmetry, int xchains);

/// A finite piece of bilayer in the middle of a cube that holds `molarity` mol/L of chains.
void initialize_bilayer_fragment(configuration& config, const bilayer& sheet, int leafsymmetry,
                                 int xchains, double molarity);

/// Separate chains on a square grid in y and z, in a cube of `density` monomers per Å^3.
void initialize_2dlattice_fromconfig(configuration& config, const polymer_config& chain,
                                     double density, const energy_params& params);

/// The same with the grid in the upper interface plane.
void initialize_2dxylattice_fromconfig(configuration& config, const polymer_config& chain,
                                       double density, const energy_params& params);

/// The edge of the cube in which `Nchains` chains are `molarity` mol/L.
inline double cube_edge_at_molarity(int Nchains, double molarity) {
  return std::cbrt(Nchains / (molarity * per_cubic_angstrom_in_one_molar));
}

}  // namespace sheetmc
