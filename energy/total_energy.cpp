#include "energy/total_energy.h"

#include "energy/partner_sums.h"
#include "energy/terms/backbone.h"
#include "energy/terms/onebody.h"
#include "energy/terms/sidechain.h"

namespace sheetmc {
namespace {

/// One term summed over all pairs that are not bonded, each taken from its lower index. It stops
/// at an overlap.
template <class Source, class Pair>
double sum_of_pairs(const configuration& config, const cellstruct& cells, Source source,
                    const Pair& pair) {
  double energy = 0;
  for (int i = 0; i < config.Nnodes() && energy != infinity; ++i) {
    const node& site = config.nodes[i];
    if (!cells.holds(site)) continue;
    energy += sum_over(source(cells, i, site), config.nodes, site, pair,
                       [&](int j, const node& other) { return j > i && !are_bonded(site, other); });
  }
  return energy;
}

template <class Source>
double total_energy(const configuration& config, const force_field& field, const cellset& cells,
                    Source source) {
  const energy_params& params = field.energy;
  const double_triple& box = config.box_dimension;
  if (sum_of_pairs(config, cells.hard, source, hard_term{params, box}) == infinity) return infinity;

  double energy = sum_of_pairs(config, cells.charged, source, charged_term{params, box});
  if (energy == infinity) return infinity;
  energy += sum_of_pairs(config, cells.phenyl, source, phenyl_term{params, box});

  for (int chain = 0; chain < config.Nchains(); ++chain)
    energy += chain_bonded_energy(config, field.bonded, chain);
  if (params.has_onebody_terms())
    for (const node& site : config.nodes)
      if (!is_empty(site))
        energy += onebody_energy(site, chooseonebody(params, site.nodetype), params.common);
  return energy;
}

}  // namespace

double chain_bonded_energy(const configuration& config, const bonded_params& bonded, int chain) {
  double energy = chain_backbone_energy(bonded, config, chain);
  for (const monomer& unit : config.polymers[chain])
    energy += sidechain_energy(bonded, config.nodes[unit.backbone], config.nodes[unit.sidechain],
                               config.box_dimension);
  return energy;
}

double total_energy_cellstruct(const configuration& config, const force_field& field,
                               const cellset& cells) {
  return total_energy(config, field, cells, from_row);
}

double total_energy_from_cells(system_state& state) {
  sort_into_cells(state);
  return total_energy(state.config, state.field, state.cells, from_cells);
}

}  // namespace sheetmc
