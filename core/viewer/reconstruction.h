#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "core/model/configuration.h"
#include "core/viewer/allatom_geometry.h"

// The all-atom picture of a chain, for the viewer and for scattering.

namespace sheetmc {

/// Numbered as in the columns of the scattering tables.
enum atom_type : int {
  backbone_nitrogen,
  backbone_carbon,
  carbonyl_oxygen,
  backbone_hydrogen,
  sidechain_carbon,
  sidechain_hydrogen,
  phenyl_link,
  phenyl_link_hydrogen,
  ring_carbon,
  ring_hydrogen,
  amino_link,
  amino_link_hydrogen,
  amino_nitrogen,
  amino_hydrogen,
  carboxyl_link,
  carboxyl_link_hydrogen,
  carboxyl_carbon,
  carboxyl_oxygen,
};
inline constexpr int Natom_types = carboxyl_oxygen + 1;

/// By atom type: its one-letter name in the viewer, and its element.
inline constexpr std::string_view atom_names = "NCOHBJGKPQAKMILKDR";
inline constexpr std::string_view atom_elements = "NCOHCHCHCHCHNHCHCO";

struct atom {
  double_triple r;
  int type;
  int leaf;  ///< that of its monomer's side-chain node
};

struct molecule {
  std::vector<atom> atoms;
  std::vector<std::pair<int, int>> bonds;  ///< indices into `atoms`
};

/// The atoms of one chain, monomer by monomer, with its backbone nitrogens at `backbone`: the
/// caller chooses the periodic images.
molecule reconstruct_chain(const configuration& config, int chain,
                           std::span<const double_triple> backbone,
                           const allatom_geometry& geometry);

/// The number of atoms in all chains.
std::int64_t count_allatom_atoms(const configuration& config);

}  // namespace sheetmc
