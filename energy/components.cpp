/*
 * Splits the energy of a configuration into components and adds them to running sums.
 * calc_cellstruct_leafid goes through the chains and books each monomer: one-body terms, the pair
 * terms of its side chain and its side-chain bond. Each pair energy lands in one field, chosen by
 * where the two nodes lie and then by their types. require_defined_energy runs the same pass on
 * sums of its own to check a starting structure.
 */
#include "energy/components.h"

#include "energy/terms/backbone.h"
#include "energy/terms/onebody.h"
#include "energy/terms/sidechain.h"

namespace sheetmc {
namespace {

// Chains are compared only within a leaf. Two nodes of one chain with different leafid therefore
// count as interleaf or intersheet, never as intrachain.
nonbondedcomponents& relation_class(energycomponents& record, const node& a, const node& b) {
  if (a.leafid == b.leafid) return a.chainid == b.chainid ? record.intrachain : record.interchain;
  return bilayer_of(a) == bilayer_of(b) ? record.interleaf : record.intersheet;
}

// One charged and one uncharged node give hard, two uncharged ones phenyl. Two charged nodes are
// like if their types are equal, unlike otherwise. The result refers into the record, so the
// caller can add to it directly.
double& kind(nonbondedcomponents& pairs, int type_a, int type_b) {
  if (is_charged(type_a) != is_charged(type_b)) return pairs.hard;
  if (!is_charged(type_a)) return pairs.phenyl;
  return type_a == type_b ? pairs.likecharged : pairs.unlikecharged;
}

void book_onebody(timeseries_sums& sums, const node& site, const energy_params& params,
                  bool with_depth) {
  calc_onebody_energy_components(sums.energy, site, chooseonebody(params, site.nodetype),
                                 params.common);
  if (with_depth) sums.typedepth[site.nodetype] += depth_beyond_interface(site.r.z, params.common);
}

void book_monomer(timeseries_sums& sums, const system_state& state, monomer unit) {
  const node& backbone = state.config.nodes[unit.backbone];
  const node& side = state.config.nodes[unit.sidechain];
  if (state.field.energy.has_onebody_terms()) {
    // Depths are averaged over the counted monomers, and those are the ones with a side chain.
    book_onebody(sums, backbone, state.field.energy, !is_empty(side));
    if (!is_empty(side)) book_onebody(sums, side, state.field.energy, true);
  }
  // Pair terms are gathered around the side chain, with the cells that belong to its type; no such
  // search starts from the backbone node.
  with_soft_term_of(state, side.nodetype, [&](const cellstruct& cells, const auto& /*term*/) {
    calc_nonbonded_energy_components_cellstruct_leafid(sums.energy, state, cells, unit.sidechain);
  });
  sums.energy.sidechainbonded +=
      sidechain_energy(state.field.bonded, backbone, side, state.config.box_dimension);
}

}  // namespace

void calc_nonbonded_energy_pair_components_leafid(energycomponents& record, const node& a,
                                                  const node& b, const double_triple& box,
                                                  const energy_params& params) {
  // An infinite energy passes this test and is booked, which leaves the sum of its field infinite
  // or undefined.
  if (const double energy = calc_energy_pair(a, b, params, box); energy != 0)
    kind(relation_class(record, a, b), a.nodetype, b.nodetype) += energy;
}

void calc_nonbonded_energy_components_cellstruct_leafid(energycomponents& record,
                                                        const system_state& state,
                                                        const cellstruct& cells, int i) {
  const configuration& config = state.config;
  const node& site = config.nodes[i];
  for_each_partner(nodes_around{cells, config, site.r}, [&](int j) {
    if (j != i && !are_bonded(site, config.nodes[j]))
      calc_nonbonded_energy_pair_components_leafid(record, site, config.nodes[j],
                                                   config.box_dimension, state.field.energy);
  });
}

void calc_cellstruct_leafid(timeseries_sums& sums, const system_state& state) {
  // Added once per call, and nothing is reset here, so the sums grow from one call to the next.
  sums.boxsum += state.config.box_dimension;
  for (int chain = 0; chain < state.config.Nchains(); ++chain) {
    for (const monomer unit : state.config.polymers[chain]) book_monomer(sums, state, unit);
    // Taken for the chain as a whole, hence outside the loop over its monomers.
    sums.energy.backbonebonded += chain_backbone_energy(state.field.bonded, state.config, chain);
  }
}

void require_defined_energy(const system_state& state) {
  timeseries_sums sums;
  calc_cellstruct_leafid(sums, state);
  const energycomponents& e = sums.energy;
  // No sum of bonded terms is infinite; a sum of pair terms may be, but only upwards.
  double pairs = 0;
  for (const nonbondedcomponents& c : {e.intrachain, e.interchain, e.interleaf, e.intersheet})
    pairs += c.phenyl + c.likecharged + c.unlikecharged;
  // The comparison is negated so that NaN fails as well: NaN > -infinity is false, so the run
  // ends. A sum of +infinity passes. The bonded terms must be finite, and one infinite or
  // undefined term is enough to spoil their sum.
  if (!std::isfinite(e.backbonebonded + e.sidechainbonded) || !(pairs > -infinity))
    my_exit(
        "the energy of the starting structure is not a number: check the input file and the "
        "spacings for bonded nodes that coincide");
}

}  // namespace sheetmc
