/*
 * Writes the starting structure and each new best to a set of files that share one name stem. The
 * constructor fixes the names and checks them, and both forms of `write` record the structure
 * first and then the template it was built from.
 */
#include "programs/common/packing_search.h"

#include "core/sheets/template_file.h"
#include "core/viewer/allatom_viewer.h"
#include "core/viewer/cg_viewer.h"

namespace sheetmc {

// The other names are built from `stem_`, so it must stay the first member declared. Base
// "../bilayer" with 10000 cycles gives "../bilayer/c10000.".
best_files::best_files(const std::string& base, std::int64_t cycles, const std::string& allatom)
    : stem_(base + "/c" + std::to_string(cycles) + '.'),
      energy_(stem_ + "best.energy"),
      config_(stem_ + "best.config"),
      cg_{stem_ + "best.cg.xyz", stem_ + "best.cg.vmd.source"},
      allatom_{stem_ + allatom + ".xyz", stem_ + allatom + ".vmd.source"} {
  for (const std::string& path :
       {energy_, config_, cg_.xyz, cg_.script, allatom_.xyz, allatom_.script})
    require_writable(path);
}

void best_files::write_structure(const sheet_model& model, std::int64_t cycle) {
  // Frame 0 means nothing has been written yet, so energies left by an earlier run are dropped
  // before the first line.
  if (cg_.frame == 0) deletefile(energy_);
  output_xyz_cg(cg_, model.state.config, cg_radii::of_hard_cores(model.state.field.energy));
  output_xyz_allatom(allatom_, model.state.config);
  timeseries_sums sums;
  calc_cellstruct_leafid(sums, model.state);
  output_timeseries(energy_, sums, model.chains.counts, {.cycle = cycle});
}

void best_files::write(const sheet_model& model, const monolayer& sheet, double energy,
                       std::int64_t index, std::int64_t cycle) {
  write_structure(model, cycle);
  output_monolayer(config_, index, energy, sheet);
}

void best_files::write(const sheet_model& model, const bilayer& sheet, double energy,
                       std::int64_t index, std::int64_t cycle) {
  write_structure(model, cycle);
  output_bilayer(config_, index, energy, sheet);
}

}  // namespace sheetmc
