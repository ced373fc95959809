/*
 * Relinks, removes and renumbers single nodes in the cell lists and refills their rows. Refilling
 * walks the cells around the node's stored position, so that position must be stored and the
 * partners linked beforehand.
 */
#include "energy/neighbors/list_editing.h"

#include "energy/neighbors/rows.h"

namespace sheetmc {
namespace {

// Clears only the node's own row. A partner whose row still named i would get a second entry for
// it from `join_rows`.
template <class Pair>
void rescan(cellstruct& cells, const configuration& config, int i, const Pair& pair) {
  clear_row(cells, i);
  join_rows(cells, config, i, pair);
}

}  // namespace

void updatecellnocheck(cellstruct& cells, int i, double_triple position) {
  unlink_node(cells, i);
  link_node(cells, i, grid_cell(cells, position));
}

// The node's links keep their old values, so it must come back through `link_node`, not through an
// update that unlinks first.
void deletecell(cellstruct& cells, int i) {
  unlink_node(cells, i);
  leave_rows(cells, i);
}

void shiftcell(cellstruct& cells, int dst, int src) {
  const int before = cells.prev[dst] = cells.prev[src];
  const int after = cells.next[dst] = cells.next[src];
  cells.cellofnode[dst] = cells.cellofnode[src];
  // Needs `cellofnode[dst]` set above to find the right head. With the list 4, 9, 6, moving 9 to
  // number 2 sets next[4] and prev[6] to 2.
  cells.link_from(before, cells.cellofnode[dst]) = dst;
  if (after != no_node) cells.prev[after] = dst;
  cells.neighbors[dst] = cells.neighbors[src];
  if (!cells.pairenergies.empty()) cells.pairenergies[dst] = cells.pairenergies[src];
}

void updateneighborlist_nowipeout(system_state& state, int i) {
  rescan(state.cells.hard, state.config, i, no_cache{});
}

void updateneighborlist_pairenergies_phenyl_nowipeout(system_state& state, int i) {
  rescan(state.cells.phenyl, state.config, i, state.term<phenyl_term>());
}

void updateneighborlist_pairenergies_charged_nowipeout(system_state& state, int i) {
  rescan(state.cells.charged, state.config, i, state.term<charged_term>());
}

std::vector<int> create_temporary_neighborlist(const cellstruct& cells, const configuration& config,
                                               double_triple position) {
  std::vector<int> found;
  // A node of the structure stored at this very position is listed too, as nothing is left out by
  // index.
  for_each_partner(nodes_around{cells, config, position, cells.row_reach()},
                   [&](int j) { found.push_back(j); });
  return found;
}

}  // namespace sheetmc
