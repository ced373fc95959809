/*
 * Sizes a periodic grid of cells for the box and keeps a doubly linked list of the nodes in each
 * cell. The lists are threaded through arrays indexed by node, so linking or unlinking a node
 * takes a fixed number of steps. The grid is sized first and `cellconstructdoublylinked` then
 * fills it; a new number of cells calls for filling it again, since `head` is laid out by that
 * number.
 */
#include "energy/neighbors/cells.h"

#include <algorithm>
#include <numbers>

#include "core/support/fatal.h"

namespace sheetmc {
namespace {

constexpr double max_cells_per_node = 8;
constexpr double cells_always_allowed = 1 << 15;

/// How many cells at least `width` wide fit along each edge.
double_triple cells_that_fit(const double_triple& box, double width) {
  // No interaction is so short that more would help, and cell indices stay far from overflow.
  const auto count = [&](double edge) { return std::floor(edge / std::max(width, 1.0)); };
  return {count(box.x), count(box.y), count(box.z)};
}

int_triple as_counts(double_triple v) {
  return {static_cast<int>(v.x), static_cast<int>(v.y), static_cast<int>(v.z)};
}

// Counts with `range + step`, which is less than the cut-off the stored grid uses. With range 10
// and step 1, an edge of 33 counts as 3 cells here but gets only 2 of width 11.73 in `size_grid`;
// `for_each_cell_around` copes with that.
int_triple nominal_cells(const cellstruct& cells, const double_triple& box) {
  return as_counts(cells_that_fit(box, cells.range + cells.step));
}

bool is_too_small(const cellstruct& cells, const double_triple& box) {
  const int_triple count = nominal_cells(cells, box);
  return count.x < 3 || count.y < 3 || box.z < 2 * cells.cutoff;
}

}  // namespace

cellstruct make_cellstruct(index_range nodetypes, double range, double step) {
  return {nodetypes, range, step, range + std::numbers::sqrt3 * step};
}

void size_grid(cellstruct& cells, const configuration& config) {
  const double_triple& box = config.box_dimension;
  double_triple count = cells_that_fit(box, cells.cutoff), tiles = {1, 1, 1};
  // An edge shorter than the cut-off still gets one cell, which also keeps the widths below from
  // dividing by zero.
  for (const auto axis : axes) count.*axis = std::max(count.*axis, 1.0);

  // The limit of 8 cells per node takes over from the fixed 32768 above 4096 nodes. The cap of 1e9
  // keeps cell indices within an int.
  const double budget = std::clamp(max_cells_per_node * config.Nnodes(), cells_always_allowed, 1e9);
  while (count.x * count.y * count.z > budget) {
    const auto longest = std::ranges::max(axes, {}, [&](auto axis) { return count.*axis; });
    // For 100 x 100 x 20 cells and a budget of 80000, x and then y are halved, giving 50 x 50 x 20
    // with two tiles along each. Rounding an odd count down only widens the cells, so they never
    // get narrower than the cut-off.
    count.*longest = std::floor(count.*longest / 2);
    tiles.*longest *= 2;
  }
  cells.cellsperside = as_counts(count);
  // A whole number of grid copies spans the box, so reducing an index in `grid_cell` stays right
  // across the periodic boundary.
  for (const auto axis : axes) cells.cellwidth.*axis = box.*axis / (count.*axis * tiles.*axis);
}

void configure_cells_struct(cellstruct& cells, const configuration& config) {
  const double_triple& box = config.box_dimension;
  if (is_too_small(cells, box)) {
    const int_triple count = nominal_cells(cells, box);
    my_exit(formatted(
        "code not written for small cellsperside (%i x %i x %i)\nbox_dimension=%f x %f x %f",
        count.x, count.y, count.z, box.x, box.y, box.z));
  }
  size_grid(cells, config);
}

bool change_cells_doublylinked(cellstruct& cells, const configuration& config) {
  if (is_too_small(cells, config.box_dimension))
    my_exit("code not written for small cellsperside.");
  const int_triple before = cells.cellsperside;
  size_grid(cells, config);
  return cells.cellsperside != before;
}

void allocate_linklist(cellstruct& cells, int Nnodes) { cells.neighbors.resize(Nnodes); }

void allocate_linklist_pairenergies(cellstruct& cells, int Nnodes) {
  allocate_linklist(cells, Nnodes);
  // Structures sized by `allocate_linklist` alone leave this table empty, which is how the row
  // routines tell that nothing is cached.
  cells.pairenergies.resize(Nnodes);
}

void cellconstructdoublylinked(cellstruct& cells, const configuration& config) {
  const int_triple n = cells.cellsperside;
  cells.head.assign(static_cast<std::size_t>(n.x) * n.y * n.z, no_node);
  // Only resized: the entries of nodes that the structure does not hold mean nothing, and a fresh
  // 0 there would read as node 0.
  cells.next.resize(config.Nnodes());
  cells.prev.resize(config.Nnodes());
  cells.cellofnode.resize(config.Nnodes());
  for (int i = 0; i < config.Nnodes(); ++i)
    if (cells.holds(config.nodes[i])) link_node(cells, i, grid_cell(cells, config.nodes[i].r));
}

// Puts the node at the front of the list. It must not be in a list already, as its old links are
// overwritten without being repaired.
void link_node(cellstruct& cells, int i, int_triple into) {
  int& first = cells.head[cells.index_of(into)];
  cells.next[i] = first;
  cells.prev[i] = no_node;
  if (first != no_node) cells.prev[first] = i;
  first = i;
  cells.cellofnode[i] = into;
}

void unlink_node(cellstruct& cells, int i) {
  const int before = cells.prev[i], after = cells.next[i];
  // In the list 5, 2, 7, unlinking 2 sets next[5] to 7 and prev[7] to 5. Node 2 keeps its own
  // stale links, so it must not be unlinked twice.
  cells.link_from(before, cells.cellofnode[i]) = after;
  if (after != no_node) cells.prev[after] = before;
}

void updatecell(cellstruct& cells, int i, double_triple position) {
  const int_triple into = grid_cell(cells, position);
  if (into == cells.cellofnode[i]) return;
  unlink_node(cells, i);
  link_node(cells, i, into);
}

}  // namespace sheetmc
