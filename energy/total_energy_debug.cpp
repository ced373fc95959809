/*
 * Splits the energy into its terms in one pass over the nodes, using the state's present rows,
 * then prints the terms and adds them up.
 */
#include "energy/total_energy_debug.h"

#include <cstdio>

#include "energy/partner_sums.h"
#include "energy/terms/backbone.h"
#include "energy/terms/onebody.h"
#include "energy/terms/sidechain.h"

namespace sheetmc {

double total_energy_cellstruct_debug(const system_state& state) {
  const configuration& config = state.config;
  const energy_params& params = state.field.energy;
  enum { backbone, sidechain, phenyl, charged, first_onebody };
  // The named terms come first, then one one-body entry per modelled type; the unlabelled printout
  // follows this order.
  std::array<double, first_onebody + Nmodelled_types> sums{};

  for (int i = 0; i < config.Nnodes(); ++i) {
    const node& site = config.nodes[i];
    if (is_empty(site) || config.chainlength(site.chainid) < 3) continue;
    // Done at the chain's first node only, so that the backbone energy enters once per chain.
    if (i == config.chain_range(site.chainid).first)
      sums[backbone] += chain_backbone_energy(state.field.bonded, config, site.chainid);
    // Relies on a side chain standing directly after its backbone node in the array.
    if (site.nodetype != backbone_type)
      sums[sidechain] +=
          sidechain_energy(state.field.bonded, config.nodes[i - 1], site, config.box_dimension);
    with_soft_term_of(state, site.nodetype, [&](const cellstruct& cells, const auto& pair) {
      // The rows are not filtered by index, so a pair is met from both ends and each end adds
      // half.
      sums[site.nodetype == phenyl_type ? phenyl : charged] +=
          0.5 * sum_over(cells.neighbors[i], config.nodes, site, pair);
    });
    if (params.has_onebody_terms())
      sums[first_onebody + site.nodetype] +=
          onebody_energy(site, chooseonebody(params, site.nodetype), params.common);
  }

  double total = 0;
  std::puts("total_energy_debug: ");
  for (const double sum : sums) {
    std::printf("\t%f\n", sum);
    total += sum;
  }
  std::printf("\ttotal %f\n", total);
  return total;
}

}  // namespace sheetmc
