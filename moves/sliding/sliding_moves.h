#pragma once

#include <array>

#include "energy/system_state.h"
#include "moves/sliding/geometry.h"

// Two moves that slide a sequence by two monomers over the places its nodes occupy. Library
// routines: no program schedules them. Both are scored by total energies and leave the lists
// current; both reject chains of fewer than four monomers and end the run on a chain that ends in
// an empty slot.

namespace sheetmc {

/// For growth beyond a chain's first monomer, and beyond its last.
struct end_geometries {
  reptation_geometry first, last;
};

/// By side-chain type.
using side_geometries = std::array<side_geometry, Nmodelled_types>;

/// Grows two monomers at one end of a random chain and gives up the two at the other.
void mc_reptate(system_state& state, const end_geometries& ends, const side_geometries& sides,
                double kT);

/// Follows a row of at most `maxsurgery` equally long chains that touch end to start until it
/// closes, and cuts it anew two monomers further on. No place changes, only which monomer of which
/// chain sits there.
void mc_row_surgery(system_state& state, const end_geometries& ends, int maxsurgery, double kT);

}  // namespace sheetmc
