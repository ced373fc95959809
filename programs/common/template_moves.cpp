/*
 * Makes the random changes by which a search alters a sheet template. A call draws one move from a
 * menu and applies the step that suits the quantity: a length, fraction, cosine or angle. Changes
 * are made in place, so the caller must keep a copy to return to.
 */
#include "programs/common/template_moves.h"

#include <numbers>

#include "core/math/periodic.h"
#include "core/math/random.h"

namespace sheetmc {
namespace {

void step_length(double& length) { length += 0.1 * rand_symmetric(); }

void step_fraction(double& fraction) { fraction += 0.05 * rand_symmetric(); }

void step_cosine(double& cosine) {
  step_fraction(cosine);
  // A step from 0.99 can pass 1, which no cosine may.
  reflect(cosine);
}

void step_angle(double& angle) {
  angle = wrapped(angle + 0.1 * rand_symmetric(), 2 * std::numbers::pi);
}

// One shift is drawn and added to all stored entries, so the leaf moves without changing shape. A
// draw for each entry would distort it.
void step_leaf(shape_table& leaf, double double_triple::*axis) {
  double shift = 0;
  step_length(shift);
  for (const table_entry entry : stored_entries) leaf[entry].backboneoffset.*axis += shift;
}

// Picks one of four entries with equal chance: amino_type or the type after it, either paired with
// phenyl_type or as the second index after 0.
table_entry random_entry() {
  const bool phenyl = rand_int(2) == 1;
  const int charged_type = amino_type + rand_int(2);
  return phenyl ? table_entry{charged_type, phenyl_type} : table_entry{0, charged_type};
}

}  // namespace

// Both ends are included, in the order of the enumerators, so reordering them changes the menus. A
// `first` beyond `last` gives an empty list, which `perturb` cannot draw from.
std::vector<template_move> moves_between(template_move first, template_move last) {
  std::vector<template_move> moves;
  for (int move = static_cast<int>(first); move <= static_cast<int>(last); ++move)
    moves.push_back(static_cast<template_move>(move));
  return moves;
}

template_move perturb(sheet_lattice& lattice, shape_table& leaf,
                      const std::vector<template_move>& menu, int table_size) {
  const template_move move = menu[rand_int(static_cast<int>(menu.size()))];
  // Drawn for every move, though lattice and whole-leaf moves ignore it. Drawing it only when
  // needed would alter the sequence of random numbers.
  monomer_shape& shape = leaf[random_entry()];
  // clang-format off
  switch (move) {
    using enum template_move;
    case monomerspacing:        step_length(lattice.monomerspacing); break;
    case monomeroffsetfraction: step_fraction(lattice.monomeroffsetfraction); break;
    case terminusspacing:       step_length(lattice.terminusspacing); break;
    case interchainspacing:     step_length(lattice.interchainspacing); break;
    case backbone_x:            step_length(shape.backboneoffset.x); break;
    case backbone_y:            step_length(shape.backboneoffset.y); break;
    case backbone_z:            step_length(shape.backboneoffset.z); break;
    case backbonenz:            step_cosine(shape.backbonenz); break;
    case backbonephi:           step_angle(shape.backbonephi); break;
    case sidechain_x:           step_length(shape.sidechainrelativepos.x); break;
    case sidechain_y:           step_length(shape.sidechainrelativepos.y); break;
    case sidechain_z:           step_length(shape.sidechainrelativepos.z); break;
    case sidechainnpar:         step_cosine(shape.sidechainnpar); break;
    case sidechainnphi:         step_angle(shape.sidechainnphi); break;
    case leaf_x:                step_leaf(leaf, &double_triple::x); break;
    case leaf_y:                step_leaf(leaf, &double_triple::y); break;
    case leaf_z:                step_leaf(leaf, &double_triple::z); break;
    case all_heights:
      // Unlike a leaf_z move, each entry gets its own step, so heights change relative to one
      // another.
      shape_table::for_each_entry(table_size, [&](table_entry entry) {
        step_length(leaf[entry].backboneoffset.z);
      });
  }
  // clang-format on
  return move;
}

}  // namespace sheetmc
