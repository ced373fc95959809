#pragma once

#include <cstdint>
#include <string>

#include "core/math/metropolis.h"
#include "core/viewer/viewer_files.h"
#include "energy/components.h"
#include "programs/common/sheet_model.h"

namespace sheetmc {

/// The files that receive the starting structure and every new best.
class best_files {
 public:
  /// Their names begin "<base>/c<cycles>."; `allatom` continues those of the all-atom pair. Ends
  /// the run, touching none of them, unless all can be written.
  best_files(const std::string& base, std::int64_t cycles, const std::string& allatom);

  /// Records the structure that `model` last scored. `index` 0 starts the files anew; `cycle`
  /// labels the line of energy components.
  void write(const sheet_model& model, const monolayer& sheet, double energy, std::int64_t index,
             std::int64_t cycle);
  void write(const sheet_model& model, const bilayer& sheet, double energy, std::int64_t index,
             std::int64_t cycle);

 private:
  void write_structure(const sheet_model& model, std::int64_t cycle);

  std::string stem_, energy_, config_;
  viewer_files cg_, allatom_;
};

struct search_settings {
  std::string base;
  std::string allatom_name;  ///< see `best_files`
  std::int64_t cycles;
  double kT;
  int first_cycle;  ///< the number of the first trial in the file of energy components
};

/// The number of contexts and types that a whole-table move covers.
inline int table_size(const sheet_model& model) {
  return std::max(model.chains.counts.Ntypes, Nmodelled_types);
}

/// A Metropolis search from the template `current`, whose structure `model` holds.
/// `perturb(trial)` changes a template and tells whether the result is allowed; `build(trial)`
/// lays the chains of `model` out from it.
template <int Nleaves, class Perturb, class Build>
void run_packing_search(sheet_model& model, sheet_template<Nleaves> current,
                        const search_settings& settings, Perturb perturb, Build build) {
  double energy = model.score(Nleaves), best = energy;
  require_defined_energy(model.state);
  best_files files(settings.base, settings.cycles, settings.allatom_name);
  files.write(model, current, energy, 0, 0);

  sheet_template<Nleaves> trial = current;
  for (std::int64_t k = 0; k < settings.cycles; ++k) {
    copy_template(trial, table_size(model), current);
    if (!perturb(trial)) continue;
    trial.derive_lengths(model.chainlength());
    build(trial);
    const double trial_energy = model.score(Nleaves);
    if (!metropolis(trial_energy - energy, settings.kT)) continue;

    copy_template(current, table_size(model), trial);
    energy = trial_energy;
    if (energy < best) {
      best = energy;
      files.write(model, current, energy, k + 1, k + settings.first_cycle);
    }
  }
}

}  // namespace sheetmc
