#pragma once

#include <array>
#include <concepts>
#include <vector>

#include "core/model/configuration.h"

namespace sheetmc {

inline constexpr int no_node = -1;

/// The nodes of some types, sorted into a grid of cells at least `cutoff` wide, and for each of
/// them a row of the others closer than `cutoff`.
///
/// A box that would need far more cells than it has nodes is tiled by several copies of a smaller
/// grid, so that one list serves several distant cells. Memory then follows the nodes and not the
/// volume. Walks find every near node all the same, since distances are always minimum images.
struct cellstruct {
  index_range nodetypes;
  double range = 0;   ///< of the interaction, Å
  double step = 0;    ///< the longest move along one axis that the rows must allow for, Å
  double cutoff = 0;  ///< `range` and a skin for such a move

  int_triple cellsperside{};  ///< of the stored grid
  double_triple cellwidth{};
  table<int> head{};  ///< [cell]: the first node of its list, or `no_node`

  // By node. Nodes of other types are in no list and have empty rows.
  table<int> next{}, prev{};
  table<int_triple> cellofnode{};
  table<std::vector<int>> neighbors{};
  table<std::vector<double>> pairenergies{};  ///< beside `neighbors`; none for the hard core

  /// The longest distance at which two nodes are in each other's rows.
  double row_reach() const { return cutoff * (1 - 0x1p-52); }
  bool holds(const node& site) const { return nodetypes.contains(site.nodetype); }
  int index_of(int_triple c) const { return (c.x * cellsperside.y + c.y) * cellsperside.z + c.z; }
  /// What points at the successor of node `before` in a cell's list: the head if there is no such
  /// node.
  int& link_from(int before, int_triple c) {
    return before == no_node ? head[index_of(c)] : next[before];
  }
};

/// An unfilled structure. A move of `step` along each axis carries a node √3 times as far, and with
/// that skin its old row holds every partner it can reach.
cellstruct make_cellstruct(index_range nodetypes, double range, double step = 0);

/// Sizes the grid for any usable box.
void size_grid(cellstruct& cells, const configuration& config);

/// Sizes the grid; ends the run if the box is too small to simulate in: under three times `range`
/// plus `step` along x or y, or under two cut-offs along z.
void configure_cells_struct(cellstruct& cells, const configuration& config);

/// The same after the box has changed. Tells whether the number of cells has.
bool change_cells_doublylinked(cellstruct& cells, const configuration& config);

/// Make room for the rows of `Nnodes` nodes, without and with cached energies.
void allocate_linklist(cellstruct& cells, int Nnodes);
void allocate_linklist_pairenergies(cellstruct& cells, int Nnodes);

/// Empties the grid and sorts the nodes into it.
void cellconstructdoublylinked(cellstruct& cells, const configuration& config);

/// The cell of a position, not yet reduced into the grid.
inline int_triple cell(double_triple position, const double_triple& cellwidth) {
  const auto whole_part = [](double x) {
    const int truncated = static_cast<int>(x);
    return x < truncated ? truncated - 1 : truncated;
  };
  return {whole_part(position.x / cellwidth.x), whole_part(position.y / cellwidth.y),
          whole_part(position.z / cellwidth.z)};
}

/// The cell of the grid that holds a position, which may lie outside the box.
inline int_triple grid_cell(const cellstruct& cells, double_triple position) {
  const auto reduced = [](int index, int count) {
    return index >= 0 && index < count ? index : (index % count + count) % count;
  };
  const int_triple c = cell(position, cells.cellwidth), n = cells.cellsperside;
  return {reduced(c.x, n.x), reduced(c.y, n.y), reduced(c.z, n.z)};
}

void link_node(cellstruct& cells, int i, int_triple into);
void unlink_node(cellstruct& cells, int i);

/// Moves node i to the list of the cell that holds `position`.
void updatecell(cellstruct& cells, int i, double_triple position);

/// The 27 cells around a cell, or the half of them from which each pair of nodes is met once.
enum class shell { full, half };

/// Visits the cells around `centre`, each once however few cells the grid has. The half shell holds
/// those that follow `centre` in the grid's order, and not `centre` itself.
template <shell Shell, class Visit>
void for_each_cell_around(const cellstruct& cells, int_triple centre, Visit visit) {
  // Along an axis with fewer than three cells, the first one or two of these are all there are.
  const auto adjacent = [](int c, int count) {
    return std::array{c, c + 1 == count ? 0 : c + 1, c == 0 ? count - 1 : c - 1};
  };
  const int_triple n = cells.cellsperside;
  const auto xs = adjacent(centre.x, n.x), ys = adjacent(centre.y, n.y),
             zs = adjacent(centre.z, n.z);
  const int own = cells.index_of(centre);
  for (int a = 0; a < 3 && a < n.x; ++a)
    for (int b = 0; b < 3 && b < n.y; ++b) {
      const int column = cells.index_of({xs[a], ys[b], 0});
      if (Shell == shell::half && column + n.z <= own) continue;
      for (int c = 0; c < 3 && c < n.z; ++c)
        if (Shell == shell::full || column + zs[c] > own) visit(column + zs[c]);
    }
}

/// The nodes of a structure within a distance of a position, found by walking its cells.
struct nodes_around {
  const cellstruct& cells;
  const configuration& config;
  double_triple position;
  double distance = cells.range;  ///< at most the cut-off; a node just that far away is included
  /// A node at `position`, to walk only its half shell; or `no_node`.
  int half_shell_of = no_node;
};

/// Calls visit(j), or visit(j, squared distance) if it takes that.
template <class Visit>
[[gnu::flatten]] void for_each_partner(const nodes_around& around, Visit visit) {
  const cellstruct& cells = around.cells;
  const periodic_box box(around.config.box_dimension);
  const double_triple position = around.position;
  const double limit = square(around.distance);
  const std::span<const node> nodes = around.config.nodes;
  const std::span<const int> next = cells.next;
  const auto visit_list = [&](int first) {
    for (int j = first; j != no_node; j = next[j])
      if (const double r2 = norm_squared(box.minimum_image(nodes[j].r - position)); r2 <= limit) {
        if constexpr (std::invocable<Visit, int, double>)
          visit(j, r2);
        else
          visit(j);
      }
  };
  const auto visit_cell = [&](int index) { visit_list(cells.head[index]); };

  if (const int i = around.half_shell_of; i != no_node) {
    visit_list(next[i]);
    for_each_cell_around<shell::half>(cells, cells.cellofnode[i], visit_cell);
  } else {
    for_each_cell_around<shell::full>(cells, grid_cell(cells, position), visit_cell);
  }
}

}  // namespace sheetmc
