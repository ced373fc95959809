#pragma once

#include <vector>

#include "core/sheets/sheet_template.h"

// The random changes that the two searches make to a template.

namespace sheetmc {

enum class template_move {
  monomerspacing,
  monomeroffsetfraction,
  terminusspacing,
  interchainspacing,
  // Of one table entry:
  backbone_x,
  backbone_y,
  backbone_z,
  backbonenz,
  backbonephi,
  sidechain_x,
  sidechain_y,
  sidechain_z,
  sidechainnpar,
  sidechainnphi,
  // Of a whole leaf, rigidly:
  leaf_x,
  leaf_y,
  leaf_z,
  // The height of every entry of a leaf, each by its own amount:
  all_heights,
};

/// The moves from `first` to `last`.
std::vector<template_move> moves_between(template_move first, template_move last);

/// Draws one of `menu` and a table entry, and makes that change to the lattice or to `leaf`.
/// Returns the move. The derived lengths are left for the caller to renew.
template_move perturb(sheet_lattice& lattice, shape_table& leaf,
                      const std::vector<template_move>& menu, int table_size);

}  // namespace sheetmc
