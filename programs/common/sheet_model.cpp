/*
 * Assembles the chains, force field and cells from the options, and scores whatever structure the
 * configuration holds.
 */
#include "programs/common/sheet_model.h"

#include "core/sheets/template_file.h"
#include "energy/sheet_energy.h"

namespace sheetmc {

double sheet_model::score(int Nleaves) {
  // The box can change with each structure, so the interface planes and the cells are renewed
  // before the energy is summed.
  state.field.energy.set_interface_planes(state.config.box_dimension.z);
  for (cellstruct* cells : state.cells.all()) configure_cells_struct(*cells, state.config);
  return periodic_sheet_energy(state, Nleaves);
}

sheet_model read_sheet_model(command_line words, const energy_defaults& defaults) {
  const force_field field = read_force_field(words, defaults);
  chemistry chains = read_chemistry(words);
  configuration config = associate_chains_and_nodes(chains, field.bonded);
  // The configuration is built from `chains` above, before this moves them away.
  return {std::move(chains), {std::move(config), field, make_cellset(field.energy)}};
}

monolayer read_monolayer(command_line words, const sheet_model& model) {
  monolayer sheet;
  read_template_scalars(words, sheet);
  input_monolayer(path_option(words, "-inputfile", "0"), sheet, model.chainlength(), 0);
  return sheet;
}

}  // namespace sheetmc
