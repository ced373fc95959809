#pragma once

#include <vector>

#include "energy/system_state.h"

// Library routines for moves that take nodes out of the lists, put them back, or renumber them. No
// program needs them.

namespace sheetmc {

inline int_triple cellofpos(double_triple position, const double_triple& cellwidth) {
  return cell(position, cellwidth);
}

/// As `updatecell`, but the node goes to the front of its list even if its cell is the same.
void updatecellnocheck(cellstruct& cells, int i, double_triple position);

/// Takes node i out of its cell and out of every row.
void deletecell(cellstruct& cells, int i);

/// Node `dst` takes the place of `src` in its cell's list and gets a copy of its row. The partners'
/// rows still name `src`.
void shiftcell(cellstruct& cells, int dst, int src);

// As the row updates, for a node that no other row names.
void updateneighborlist_nowipeout(system_state& state, int i);
void updateneighborlist_pairenergies_phenyl_nowipeout(system_state& state, int i);
void updateneighborlist_pairenergies_charged_nowipeout(system_state& state, int i);

/// All nodes of the structure closer to `position` than its cut-off.
std::vector<int> create_temporary_neighborlist(const cellstruct& cells, const configuration& config,
                                               double_triple position);

}  // namespace sheetmc
