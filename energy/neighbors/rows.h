#pragma once

#include <algorithm>
#include <type_traits>

#include "energy/neighbors/cells.h"

// Neighbour rows. Node j is in the row of i exactly when i is in the row of j, and both entries
// cache the same value, which `pair_energies(pair, ...)` supplies. The order within a row means
// nothing.

namespace sheetmc {

/// In place of a pair function, for rows that cache nothing.
struct no_cache {};

template <class Pair>
inline constexpr bool is_cached = !std::is_same_v<Pair, no_cache>;

/// Where node i stands in the row of its partner j.
inline std::size_t place_in_row(const cellstruct& cells, int j, int i) {
  return std::ranges::find(cells.neighbors[j], i) - cells.neighbors[j].begin();
}

inline void clear_row(cellstruct& cells, int i) {
  cells.neighbors[i].clear();
  if (!cells.pairenergies.empty()) cells.pairenergies[i].clear();
}

/// Takes node i out of its partners' rows and empties its own.
inline void leave_rows(cellstruct& cells, int i) {
  const auto remove = [](auto& row, std::size_t place) {
    row[place] = row.back();
    row.pop_back();
  };
  for (const int j : cells.neighbors[i]) {
    const std::size_t place = place_in_row(cells, j, i);
    remove(cells.neighbors[j], place);
    if (!cells.pairenergies.empty()) remove(cells.pairenergies[j], place);
  }
  clear_row(cells, i);
}

/// Evaluates the cached energies of node i's row from place `first` on.
template <class Pair>
void evaluate_row(cellstruct& cells, const configuration& config, int i, const Pair& pair,
                  std::size_t first) {
  cells.pairenergies[i].resize(cells.neighbors[i].size());
  pair_energies(pair, config.nodes[i], config.nodes,
                std::span<const int>(cells.neighbors[i]).subspan(first),
                std::span(cells.pairenergies[i]).subspan(first));
}

/// Pairs node i with every other node within the cut-off, or with those of its half shell.
template <class Pair>
void join_rows(cellstruct& cells, const configuration& config, int i, const Pair& pair,
               shell walk = shell::full) {
  std::vector<int>& row = cells.neighbors[i];
  const std::size_t first = row.size();
  for_each_partner(nodes_around{cells, config, config.nodes[i].r, cells.row_reach(),
                                walk == shell::half ? i : no_node},
                   [&](int j) {
                     if (j != i) row.push_back(j);
                   });
  if constexpr (is_cached<Pair>) evaluate_row(cells, config, i, pair, first);
  for (std::size_t k = first; k < row.size(); ++k) {
    cells.neighbors[row[k]].push_back(i);
    if constexpr (is_cached<Pair>) cells.pairenergies[row[k]].push_back(cells.pairenergies[i][k]);
  }
}

/// Builds all rows from the cell lists.
template <class Pair>
void construct_rows(cellstruct& cells, const configuration& config, const Pair& pair) {
  for (int i = 0; i < config.Nnodes(); ++i) clear_row(cells, i);
  for (int i = 0; i < config.Nnodes(); ++i)
    if (cells.holds(config.nodes[i])) join_rows(cells, config, i, pair, shell::half);
}

/// After node i has been stored at a new position and moved to its cell.
template <class Pair>
void update_row(cellstruct& cells, const configuration& config, int i, const Pair& pair) {
  leave_rows(cells, i);
  join_rows(cells, config, i, pair);
}

/// After node i has only turned: its partners are the same, their energies are not.
template <class Pair>
void refresh_cache(cellstruct& cells, const configuration& config, int i, const Pair& pair) {
  evaluate_row(cells, config, i, pair, 0);
  for (std::size_t k = 0; k < cells.neighbors[i].size(); ++k) {
    const int j = cells.neighbors[i][k];
    cells.pairenergies[j][place_in_row(cells, j, i)] = cells.pairenergies[i][k];
  }
}

}  // namespace sheetmc
