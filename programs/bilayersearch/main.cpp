// bilayersearch: stacks two copies of a monolayer and looks for a low-energy packing of the pair.

#include "core/sheets/lattice_builders.h"
#include "core/support/program.h"
#include "programs/common/packing_search.h"
#include "programs/common/template_moves.h"

namespace sheetmc {
namespace {

// Type 1 only shifts a leaf as a whole. Types 0 and 2 start from the full range up to leaf_z, from
// which 2 drops monomeroffsetfraction, and only they heed -fixedinterchainspacing. Other values
// leave just the moves up to terminusspacing. The ranges follow the order of the enumerators.
std::vector<template_move> move_menu(command_line words) {
  using enum template_move;
  const int mctype = int_option(words, "-mctype", "0");
  if (mctype == 1) return moves_between(leaf_x, leaf_z);
  if (mctype != 0 && mctype != 2) return moves_between(monomerspacing, terminusspacing);

  std::vector<template_move> menu = moves_between(monomerspacing, leaf_z);
  if (mctype == 2) std::erase(menu, monomeroffsetfraction);
  if (switch_option(words, "-fixedinterchainspacing", "0")) std::erase(menu, interchainspacing);
  return menu;
}

void bilayersearch(command_line words) {
  sheet_model model = read_sheet_model(words, bilayer_defaults);
  require_modelled_sidechains(model.state.config);
  const search_settings settings = {.base = path_option(words, "-base", "../bilayer"),
                                    .allatom_name = "allatom.best",
                                    .cycles = cycle_option(words, "-cycles", "10000"),
                                    .kT = read_kT(words),
                                    .first_cycle = 0};
  const std::vector<template_move> menu = move_menu(words);
  const leaf_stacking stacking = read_leaf_stacking(words);

  const auto perturb_one_leaf = [&](bilayer& trial) {
    // Either leaf may be changed, so the two can come to differ in shape, while a lattice move
    // acts on the pair. With no constraint to check here, each trial goes on to be scored.
    shape_table& leaf = trial.leaves[rand_int(2)];
    perturb(trial, leaf, menu, table_size(model));
    return true;
  };
  // Each build overwrites the configuration that the model scores.
  const auto build = [&](const bilayer& sheet) {
    initialize_periodic_bilayer(model.state.config, sheet, stacking.leafsymmetry);
  };

  const bilayer start = stack_monolayer(read_monolayer(words, model), stacking);
  // The search scores the model before its first trial, so the starting structure must already be
  // laid out.
  build(start);
  run_packing_search(model, start, settings, perturb_one_leaf, build);
}

}  // namespace
}  // namespace sheetmc

int main(int argc, char** argv) { return sheetmc::run_program(argc, argv, sheetmc::bilayersearch); }
