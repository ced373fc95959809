// monolayersearch: looks for a low-energy packing of one sheet of chains at an interface.

#include <cstdio>

#include "core/sheets/lattice_builders.h"
#include "core/support/program.h"
#include "programs/common/packing_search.h"
#include "programs/common/template_moves.h"

namespace sheetmc {
namespace {

/// The last coefficient of the amino `ndotncoef`; the other programs' differs in the sixth decimal.
constexpr double amino_ndotn_curvature = 0.476619;

// Bounds on trial spacings, filled from the options in monolayersearch and tested by its trial
// callback. The terminus bounds are ratios to the monomer spacing, while the interchain bound is
// an absolute length with no upper counterpart.
struct spacing_limits {
  double min_terminus, max_terminus;  ///< in monomer spacings
  double min_interchain;

  /// Only the spacings that `move` changes are held to their limits.
  bool allow(const monolayer& sheet, template_move move) const {
    if (move == template_move::interchainspacing) return sheet.interchainspacing >= min_interchain;
    if (move != template_move::monomerspacing && move != template_move::terminusspacing)
      return true;
    // A move of either spacing alters the ratio, so both kinds come here. With both spacings at
    // 3.35341 the ratio is 1. A negative terminus spacing gives a negative ratio, which the
    // default lower bound of -10 permits.
    const double ratio = sheet.terminusspacing / sheet.monomerspacing;
    return ratio >= min_terminus && ratio <= max_terminus;
  }
};

monolayer template_from_options(command_line words, const force_field& field) {
  // The switch sets the defaults of both the terminus spacing and the offset fraction: 3.35341 and
  // 0 with it, 0 and 1 without. Values given as options replace these defaults either way.
  const bool terminal = switch_option(words, "-terminuscode", "0");
  monolayer sheet;
  read_template_scalars(words, sheet);
  sheet.monomerspacing = real_option(words, "-monomerspacing", "3.35341", must_be::positive);
  sheet.terminusspacing = real_option(words, "-terminusspacing", terminal ? "3.35341" : "0");
  sheet.monomeroffsetfraction = real_option(words, "-monomeroffsetfraction", terminal ? "0" : "1");
  sheet.interchainspacing = real_option(words, "-interchainspacing", "4.5", must_be::positive);
  const backbone_pose pose = read_backbone_pose(words);

  // The ends of two chains of a row are not bonded, so their hard cores need room.
  if (2 * field.energy.backboneradius > sheet.monomerspacing + sheet.terminusspacing) {
    // This adds two monomer spacings to the gap. With the defaults and no terminus switch, a
    // backbone radius above 1.676705 brings us here: the terminus spacing goes from 0 to 6.70682
    // and the offset fraction from 1 to 2.
    const double widened = 2 * sheet.monomerspacing + sheet.terminusspacing;
    std::printf("because of rhard0, increasing terminuspacing from %f to %f\n",
                sheet.terminusspacing, widened);
    sheet.terminusspacing = widened;
    sheet.monomeroffsetfraction += 1;
  }

  // The first guess has trans amino groups whatever `-biasaminotrans` says.
  bonded_params biased = field.bonded;
  // The change is made to a copy, so the first guess is built with it while the energies of the
  // search keep the coefficient in `field`.
  biased.sidechainparams[amino_type].thetacoef = amino_sidechain.thetacoef;
  sheet.leaves[0] =
      initialize_polymer_config(pose, field.energy.onebody[phenyl_type].surfaceoffset, biased);
  return sheet;
}

monolayer starting_template(command_line words, const sheet_model& model) {
  // A path whose first character is 0 selects the options, not a file.
  const bool from_file = path_option(words, "-inputfile", "0").front() != '0';
  monolayer sheet =
      from_file ? read_monolayer(words, model) : template_from_options(words, model.state.field);
  // The extra spacing applies to a sheet read from a file; one built from options has its whole
  // spacing in `-interchainspacing`. derive_lengths must follow this last change to the spacings.
  if (from_file) sheet.interchainspacing += real_option(words, "-extrainterchainspacing", "0");
  sheet.derive_lengths(model.chainlength());
  return sheet;
}

std::vector<template_move> move_menu(command_line words) {
  using enum template_move;
  // The range relies on the order of the template_move enumerators, so a new one placed between
  // these two joins the menu by itself. The fixed switches then take out single moves by value.
  std::vector<template_move> menu = moves_between(monomerspacing, sidechainnphi);
  menu.push_back(all_heights);
  if (switch_option(words, "-fixedoffset", "0")) std::erase(menu, monomeroffsetfraction);
  if (switch_option(words, "-fixedinterchainspacing", "0")) std::erase(menu, interchainspacing);
  return menu;
}

void monolayersearch(command_line words) {
  sheet_model model = read_sheet_model(words, {"14.1151", "1", "20"});
  configuration& config = model.state.config;
  force_field& field = model.state.field;
  require_modelled_sidechains(config);
  // This has to precede starting_template, which copies the bonded parameters for its first guess,
  // and the search. `field` is a reference into the model, so both see the new value.
  field.bonded.sidechainparams[amino_type].ndotncoef[2] = amino_ndotn_curvature;

  const search_settings settings = {.base = path_option(words, "-base", "../monolayer"),
                                    .allatom_name = "best.allatom",
                                    .cycles = cycle_option(words, "-cycles", "10000"),
                                    .kT = read_kT(words),
                                    .first_cycle = 1};
  const spacing_limits limits = {real_option(words, "-minrelativeterminusspacing", "-10"),
                                 real_option(words, "-maxrelativeterminusspacing", "10"),
                                 real_option(words, "-mininterchainspacing", "0")};
  const std::vector<template_move> menu = move_menu(words);
  const int xchains = int_option(words, "-xchains", "1", 1);

  const monolayer start = starting_template(words, model);
  // The number of chains along x enters here alone; the callback that lays out a trial sheet in
  // the same configuration passes no such number.
  initialize_periodic_monolayer_xchains(config, start, xchains, field.energy);
  run_packing_search(
      model, start, settings,
      [&](monolayer& trial) {
        // `allow` takes the sheet by reference and runs after perturb has returned its move, so it
        // tests the changed spacings. With a sheet passed by value, the copy could be made before
        // the move.
        return limits.allow(trial, perturb(trial, trial.leaves[0], menu, table_size(model)));
      },
      [&](const monolayer& trial) { initialize_periodic_monolayer(config, trial, field.energy); });
}

}  // namespace
}  // namespace sheetmc

int main(int argc, char** argv) {
  return sheetmc::run_program(argc, argv, sheetmc::monolayersearch);
}
