#pragma once

#include <span>

#include "energy/system_state.h"

// The energy of one node with its partners. A sum is made of three choices: where the partners come
// from, which pair term applies, and a filter that says which partners count.

namespace sheetmc {

// Where partners come from: a list of indices, as a rule a node's row, or the cells around a
// position, for a trial that has left its row's reach.

struct nodes_around {
  const cellstruct& cells;
  double_triple position;
};

template <class Visit>
void for_each_partner(std::span<const int> partners, Visit visit) {
  for (const int j : partners) visit(j);
}

template <class Visit>
void for_each_partner(const nodes_around& partners, Visit visit) {
  for_each_node_around(partners.cells, grid_cell(partners.cells, partners.position), visit);
}

/// The partners of `probe`, which stands for node i, taken from i's row ...
inline constexpr auto from_row = [](const cellstruct& cells, int i, const node& /*probe*/) {
  return std::span<const int>(cells.neighbors[i]);
};
/// ... or from the cells around the probe, node i itself included.
inline constexpr auto from_cells = [](const cellstruct& cells, int /*i*/, const node& probe) {
  return nodes_around{cells, probe.r};
};

// Filters see a partner's index and the partner.

inline constexpr auto every_partner = [](int, const node&) { return true; };

inline auto not_bonded_to(const node& probe) {
  return [&probe](int, const node& partner) { return !are_bonded(probe, partner); };
}
inline auto in_polymer(int chain) {
  return [chain](int, const node& partner) { return partner.chainid == chain; };
}
inline auto outside_polymer(int chain) {
  return [chain](int, const node& partner) { return partner.chainid != chain; };
}
inline auto outside_bilayer(int bilayer_index) {
  return [bilayer_index](int, const node& partner) { return bilayer_of(partner) != bilayer_index; };
}

/// The energy of `probe` with the partners that `counts` lets through.
template <class Partners, class Pair, class Filter>
double sum_over(const Partners& partners, std::span<const node> nodes, const node& probe,
                const Pair& pair, Filter counts) {
  double energy = 0;
  for_each_partner(partners, [&](int j) {
    if (counts(j, nodes[j])) energy += pair(probe, nodes[j]);
  });
  return energy;
}

/// The sum of all pair terms of `probe`, which is node i or a trial copy of it. `source` is
/// `from_row` or `from_cells`.
template <class Source, class Filter>
double nonbonded_energy(const system_state& state, int i, const node& probe, Source source,
                        Filter counts) {
  double energy = 0;
  for_each_term_of(state, probe.nodetype, [&](const cellstruct& cells, const auto& pair) {
    energy += sum_over(source(cells, i, probe), state.config.nodes, probe, pair, counts);
  });
  return energy;
}

/// Calls add(chain, energy) for every node around `probe` whose chain `counts` lets through.
template <class Pair, class Filter, class Add>
void tally_by_chain(const cellstruct& cells, std::span<const node> nodes, const node& probe,
                    const Pair& pair, Filter counts, Add add) {
  for_each_partner(nodes_around{cells, probe.r}, [&](int j) {
    if (counts(nodes[j].chainid)) add(nodes[j].chainid, pair(probe, nodes[j]));
  });
}

}  // namespace sheetmc
