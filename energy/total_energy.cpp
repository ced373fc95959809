/*
 * Sums the energy of a whole configuration from scratch: the hard core, the charged and phenyl
 * pairs, then the terms each chain has to itself. The pair sums are written once and take the way
 * of finding partners as an argument, either the rows already in the cells or a search through
 * freshly sorted cells. An overlap makes the result +infinity; the hard core goes first, so that
 * an overlap there spares the other sums.
 */
#include "energy/total_energy.h"

#include "energy/partner_sums.h"
#include "energy/terms/backbone.h"
#include "energy/terms/onebody.h"
#include "energy/terms/sidechain.h"

namespace sheetmc {
namespace {

// The two ways to meet each pair once: from the lower index of the two rows, or in a half shell.

constexpr auto along_rows = [](const cellstruct& cells, const configuration& config, int i,
                               const auto& pair) {
  // A pair stands in the rows of both its nodes, and j > i keeps one of the two: nodes 3 and 7 are
  // counted in row 3 and skipped in row 7.
  const node& site = config.nodes[i];
  return sum_over(cells.neighbors[i], config.nodes, site, pair,
                  [&](int j, const node& other) { return j > i && !are_bonded(site, other); });
};

constexpr auto through_cells = [](const cellstruct& cells, const configuration& config, int i,
                                  const auto& pair) {
  const node& site = config.nodes[i];
  return sum_over(nodes_around{cells, config, site.r, cells.range, i}, config.nodes, site, pair,
                  not_bonded_to(site));
};

/// One term summed over all pairs that are not bonded. It stops at an overlap.
template <class Source, class Pair>
double sum_of_pairs(const configuration& config, const cellstruct& cells, Source share_of_node,
                    const Pair& pair) {
  double energy = 0;
  for (int i = 0; i < config.Nnodes() && energy != infinity; ++i)
    if (cells.holds(config.nodes[i])) energy += share_of_node(cells, config, i, pair);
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
  // An infinite sum needs no early return here, as it stays infinite through the additions below.
  energy += sum_of_pairs(config, cells.phenyl, source, phenyl_term{params, box});

  for (int chain = 0; chain < config.Nchains(); ++chain)
    energy += chain_own_energy(config, field, chain);
  return energy;
}

}  // namespace

double chain_own_energy(const configuration& config, const force_field& field, int chain) {
  double energy = chain_backbone_energy(field.bonded, config, chain);
  for (const monomer& unit : config.polymers[chain])
    energy += sidechain_energy(field.bonded, config.nodes[unit.backbone],
                               config.nodes[unit.sidechain], config.box_dimension);
  // Empty slots must be skipped by hand here, whereas sidechain_energy gives 0 for them:
  // chooseonebody ends the run for a type without parameters.
  if (field.energy.has_onebody_terms())
    for (const node& site : config.chain_nodes(chain))
      if (!is_empty(site))
        energy +=
            onebody_energy(site, chooseonebody(field.energy, site.nodetype), field.energy.common);
  return energy;
}

double total_energy_cellstruct(const configuration& config, const force_field& field,
                               const cellset& cells) {
  return total_energy(config, field, cells, along_rows);
}

double total_energy_from_cells(system_state& state) {
  // The sort must come first, because through_cells finds partners by the cells the nodes were put
  // in.
  sort_into_cells(state);
  return total_energy(state.config, state.field, state.cells, through_cells);
}

}  // namespace sheetmc
