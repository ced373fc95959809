#pragma once

#include <array>
#include <numeric>
#include <span>
#include <utility>

#include "energy/system_state.h"

// The energy of one node with its partners. A sum is made of three choices: where the partners come
// from, which pair term applies, and a filter that says which partners count.

namespace sheetmc {

// Where partners come from: a list of indices, as a rule a node's row, or `nodes_around` a
// position, for a trial that has left its row's reach.

template <class Visit>
void for_each_partner(std::span<const int> partners, Visit visit) {
  for (const int j : partners) visit(j);
}

/// The partners of `probe`, which stands for node i, taken from i's row ...
inline constexpr auto from_row = [](const cellstruct& cells, const configuration&, int i,
                                    const node&) {
  return std::span<const int>(cells.neighbors[i]);
};
/// ... or from the cells around the probe, node i itself included.
inline constexpr auto from_cells = [](const cellstruct& cells, const configuration& config, int,
                                      const node& probe) {
  return nodes_around{cells, config, probe.r};
};

// Filters see a partner's index and the partner.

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

/// How many pairs are evaluated together.
inline constexpr std::size_t partner_batch = 64;

/// The energy of `probe` with all of `partners`.
template <class Pair>
double sum_over(std::span<const int> partners, std::span<const node> nodes, const node& probe,
                const Pair& pair) {
  std::array<double, partner_batch> energies;
  double sum = 0;
  while (!partners.empty()) {
    const std::size_t count = std::min(partners.size(), partner_batch);
    pair_energies(pair, probe, nodes, partners.first(count), std::span(energies).first(count));
    sum += std::reduce(energies.begin(), energies.begin() + count);
    partners = partners.subspan(count);
  }
  return sum;
}

/// The energy of `probe` with the partners that `counts` lets through.
template <class Partners, class Pair, class Filter>
double sum_over(const Partners& partners, std::span<const node> nodes, const node& probe,
                const Pair& pair, Filter counts) {
  std::array<int, partner_batch> chosen;
  std::size_t count = 0;
  double sum = 0;
  for_each_partner(partners, [&](int j) {
    if (!counts(j, nodes[j])) return;
    chosen[count++] = j;
    if (count == partner_batch)
      sum += sum_over(std::span(chosen).first(std::exchange(count, 0)), nodes, probe, pair);
  });
  return sum + sum_over(std::span(chosen).first(count), nodes, probe, pair);
}

/// The same for the hard core, whose pairs are too few and too cheap to be worth collecting.
template <class Partners, class Filter>
double sum_over(const Partners& partners, std::span<const node> nodes, const node& probe,
                const hard_term& pair, Filter counts) {
  double sum = 0;
  for_each_partner(partners, [&](int j) {
    if (counts(j, nodes[j])) sum += pair(probe, nodes[j]);
  });
  return sum;
}

/// The sum of all pair terms of `probe`, which is node i or a trial copy of it. `source` is
/// `from_row` or `from_cells`.
template <class Source, class Filter>
double nonbonded_energy(const system_state& state, int i, const node& probe, Source source,
                        Filter counts) {
  double energy = 0;
  for_each_term_of(state, probe.nodetype, [&](const cellstruct& cells, const auto& pair) {
    energy +=
        sum_over(source(cells, state.config, i, probe), state.config.nodes, probe, pair, counts);
  });
  return energy;
}

/// Calls add(chain, energy) for every node around `probe` whose chain `counts` lets through.
template <class Pair, class Filter, class Add>
void tally_by_chain(const cellstruct& cells, const configuration& config, const node& probe,
                    const Pair& pair, Filter counts, Add add) {
  for_each_partner(nodes_around{cells, config, probe.r}, [&](int j) {
    const node& partner = config.nodes[j];
    if (counts(partner.chainid)) add(partner.chainid, pair(probe, partner));
  });
}

}  // namespace sheetmc
